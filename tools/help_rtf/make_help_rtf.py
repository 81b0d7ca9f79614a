#!/usr/bin/env python3
"""Writes the help files of the data directory (Help1.rtf ...) from the plain-text sources
next to this script. Run it after editing a source:

    tools/help_rtf/make_help_rtf.py data

With --check it only compares the files with their sources (a test runs it).

Source format, one paragraph per line (blank lines are ignored):
    # Title              centred title
    ## Heading           section heading
    - item               bulleted paragraph
    other text           body paragraph
Inside a line: [Caption] is a caption or key of the program (bold, green), **text** is bold,
{b:text} {r:text} {g:text} {p:text} is text in the blue, red, green or purple of the train
ranks. Everything outside ASCII is written as \\uN escapes with an ASCII fallback, so the
files are plain ASCII.
"""
import pathlib
import re
import sys
import unicodedata

SOURCES = {
    "Help1.txt": "Help1.rtf",
    "Helpeng1.txt": "Helpeng1.rtf",
    "Help2.txt": "Help2.rtf",
    "Help3.txt": "Help3.rtf",
    "Helpeng4.txt": "Helpeng4.rtf",
    "Help4.txt": "Help4.rtf",
    "Help5.txt": "Help5.rtf",
    "Helpeng41.txt": "Helpeng41.rtf",
}

# Colour table entries (index 0 is "automatic").
COLOURS = [
    (0, 51, 153),    # 1 title
    (160, 0, 0),     # 2 headings
    (0, 100, 0),     # 3 captions and keys
    (0, 0, 255),     # 4 blue: Regio trains
    (230, 0, 0),     # 5 red: Interregio trains
    (0, 150, 0),     # 6 green: Intercity trains
    (128, 0, 128),   # 7 purple: first and last row of a timetable
]
INLINE_COLOUR = {"b": 4, "r": 5, "g": 6, "p": 7}

HEADER = (
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1"
    "{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}{\\f1\\fswiss\\fcharset238 Arial;}}\n"
    "{\\colortbl ;"
    + "".join(f"\\red{r}\\green{g}\\blue{b};" for r, g, b in COLOURS)
    + "}\n{\\*\\generator Kalvinor make_help_rtf;}\\viewkind4\n"
)

PARAGRAPH = {
    "title": "{\\pard\\qc\\sa160\\f0\\fs34\\b\\cf1 ",
    "heading": "{\\pard\\sb200\\sa60\\f0\\fs26\\b\\cf2 ",
    "bullet": "{\\pard\\li380\\fi-200\\sa50\\f0\\fs22 \\u8226*\\~ ",
    "body": "{\\pard\\sa90\\f0\\fs22 ",
}


def escape(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            code = ord(ch)
            if code > 0xFFFF:
                raise ValueError(f"character outside the BMP: {ch!r}")
            fallback = FALLBACK.get(ch) or unicodedata.normalize("NFKD", ch).encode(
                "ascii", "ignore").decode()
            fallback = (fallback or "?")[0]
            if fallback in "\\{}":
                fallback = "?"
            out.append(f"\\u{code if code < 0x8000 else code - 0x10000}{fallback}")
    return "".join(out)


FALLBACK = {"„": '"', "“": '"', "”": '"', "‘": "'", "’": "'", "–": "-", "—": "-", "→": ">", "•": "*",
            "↑": "^", "↓": "v"}

INLINE = re.compile(r"\[([^\]]+)\]|\*\*(.+?)\*\*|\{([brgp]):([^}]*)\}")


def inline(text):
    out = []
    pos = 0
    for m in INLINE.finditer(text):
        out.append(escape(text[pos:m.start()]))
        if m.group(1) is not None:
            out.append("{\\b\\cf3 " + escape(m.group(1)) + "}")
        elif m.group(2) is not None:
            out.append("{\\b " + escape(m.group(2)) + "}")
        else:
            out.append(f"{{\\b\\cf{INLINE_COLOUR[m.group(3)]} " + escape(m.group(4)) + "}")
        pos = m.end()
    out.append(escape(text[pos:]))
    return "".join(out)


def wrap(rtf, width=96):
    """Breaks long source lines after a blank; RTF ignores the line breaks."""
    lines, line = [], ""
    for word in rtf.split(" "):
        if line and len(line) + len(word) + 1 > width:
            lines.append(line + " ")
            line = word
        else:
            line = f"{line} {word}" if line else word
    lines.append(line)
    return "\n".join(lines)


def convert(source):
    body = []
    for raw in source.splitlines():
        line = raw.strip()
        if not line:
            continue
        if line.startswith("## "):
            kind, text = "heading", line[3:]
        elif line.startswith("# "):
            kind, text = "title", line[2:]
        elif line.startswith("- "):
            kind, text = "bullet", line[2:]
        else:
            kind, text = "body", line
        body.append(wrap(PARAGRAPH[kind] + inline(text) + "\\par}"))
    return HEADER + "\n".join(body) + "\n}\n"


def main():
    args = sys.argv[1:]
    check = args[:1] == ["--check"]
    if check:
        args = args[1:]
    if len(args) != 1:
        sys.exit("usage: make_help_rtf.py [--check] DATA_DIR")
    here = pathlib.Path(__file__).resolve().parent
    target = pathlib.Path(args[0])
    stale = []
    for source, rtf in SOURCES.items():
        written = convert((here / source).read_text(encoding="utf-8")).encode("ascii")
        if not check:
            (target / rtf).write_bytes(written)
        elif not (target / rtf).is_file() or (target / rtf).read_bytes() != written:
            stale.append(rtf)
    if stale:
        sys.exit("not written from their sources: " + ", ".join(stale))


if __name__ == "__main__":
    main()
