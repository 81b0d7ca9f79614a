#include "gui/shell/rtf_reader.h"

#include "core/data/data_file.h"
#include "gui/shell/cp1250.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvinor {

namespace {

// Groups nested deeper than this share the state of the deepest one kept: plenty for any real
// document, and a file of a million '{' cannot exhaust memory.
constexpr int kMaxDepth = 256;
// Table sizes are capped so a hostile or corrupt file cannot grow the font and colour tables
// without limit.
constexpr int kMaxColours = 1024;
constexpr int kMaxFonts = 1024;
constexpr int kMaxFontNameLength = 128;
// Digit runs saturate at this value, so a long parameter neither overflows int64 nor wraps when
// cast to int.
constexpr std::int64_t kMaxParameter = 2147483647;
constexpr int kDefaultHalfPoints = 24; // 12 pt, the size RTF assumes without \fs
constexpr int kMaxHalfPoints = 3276;   // 1638 pt, the largest size word processors offer
constexpr int kMaxTwips = 31680;       // 22 inches: bounds indents and spacing
constexpr int kMaxUnicodeSkip = 16;
// Example: \li720 becomes a 48 px left margin.
constexpr double kTwipsPerPixel = 15.0; // 1440 twips per inch at 96 pixels per inch

// Destinations whose text is never shown; skipped with everything nested in them.
// clang-format off
constexpr std::string_view kSkippedDestinations[] = {
    "annotation", "atnauthor", "atnid", "author", "bkmkend", "bkmkstart", "buptim",
    "colorschememapping", "comment", "creatim", "datastore", "docvar", "falt", "filetbl", "fldinst",
    "fontemb", "fontfile", "footer", "footerf", "footerl", "footerr", "footnote", "generator",
    "header", "headerf", "headerl", "headerr", "info", "latentstyles", "listoverridetable",
    "listtable", "mmathPr", "nonshppict", "object", "panose", "pict", "pn", "private", "revtbl",
    "rsidtbl", "stylesheet", "themedata", "userprops", "xmlnstbl",
};
// clang-format on

enum class Destination {
    Text,
    FontTable,
    ColourTable,
    UnicodeAlternative, // \upr: its plain text is ignored, its {\*\ud ...} part is shown
    // Once a group is set to Skip it keeps that state, and groups nested in it copy it, until its
    // '}' pops it.
    Skip,
};

// Copied whole on '{', so a nested group inherits all formatting and its '}' restores the outer
// group's state unchanged.
struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;                      // index into the colour table
    int halfPoints = kDefaultHalfPoints; // \fs counts half points
    int font = -1;                       // -1 = the document's default font (\deff)
    int unicodeSkip = 1;                 // \uc: fallback characters that follow each \u
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;  // twips
    int firstIndent = 0; // twips, relative to the left indent
    int spaceBefore = 0; // twips
    int spaceAfter = 0;  // twips

    void resetCharacter() {
        bold = italic = underline = false;
        colour = 0;
        halfPoints = kDefaultHalfPoints;
        font = -1;
    }
    // Used by \pard; character properties are untouched.
    void resetParagraph() {
        alignment = Qt::AlignLeft;
        leftIndent = firstIndent = spaceBefore = spaceAfter = 0;
    }
};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // -1 ends a \' escape early.
    return -1;
}

int clampTwips(std::optional<int> value) {
    // A missing parameter counts as 0; the range is ±kMaxTwips.
    return std::clamp(value.value_or(0), -kMaxTwips, kMaxTwips);
}

// Where the document's outer group opens, or -1 when the bytes are not RTF.
qsizetype rtfStart(const QByteArray& rtf) {
    qsizetype start = 0;
    // Leading whitespace is allowed, and the signature match is case-sensitive. Example:
    // "\r\n{\rtf1" gives 2. Empty or other input gives -1.
    while (start < rtf.size() &&
           (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n'))
        ++start;
    return rtf.mid(start, 5) == "{\\rtf" ? start : -1;
}

class RtfReader {
  public:
    RtfReader(QTextDocument& doc, const QByteArray& rtf, qsizetype start)
        : in_(rtf), pos_(start), cursor_(&doc) {
        // groups_[0] is the state before the outer '{'. read starts at that brace, so the first
        // openGroup copies it.
        groups_.emplace_back();
    }

    void read() {
        cursor_.beginEditBlock();
        // Reading stops when the outer group closes, so bytes after it are ignored. Raw CR and LF
        // bytes are not text in RTF.
        while (pos_ < in_.size() && !finished_) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                readControl();
                break;
            case '\r':
            case '\n':
                break;
            default:
                emitChar(cp1250ToUnicode(static_cast<unsigned char>(c)));
                break;
            }
        }
        flush();
        // The last paragraph has no \par. It takes the state of its last text, because the closing
        // '}' may already have popped the group that formatted it.
        applyBlockFormat(blockHasText_ ? lastTextState_ : state());
        cursor_.endEditBlock();
    }

  private:
    GroupState& state() { return groups_.back(); }

    void openGroup() {
        flush();
        ignorable_ = false;
        skip_ = 0;
        // Past kMaxDepth, opens are only counted. The matching closes decrement the count before
        // anything is popped, so the deepest kept state serves all of them.
        if (static_cast<int>(groups_.size()) > kMaxDepth) {
            ++overflowDepth_;
            return;
        }
        groups_.push_back(groups_.back());
    }

    void closeGroup() {
        flush();
        ignorable_ = false;
        skip_ = 0;
        if (overflowDepth_ > 0) {
            --overflowDepth_;
            return;
        }
        // A font table whose last entry lacks its ';' still records that name when the table's
        // group closes.
        if (state().destination == Destination::FontTable) commitFont();
        groups_.pop_back();
        if (groups_.size() == 1) finished_ = true; // the document's outer group is closed
    }

    void readControl() {
        // A backslash at the very end of the input is dropped.
        if (pos_ >= in_.size()) return;
        const char first = in_[pos_];
        if (!isLetter(first)) {
            ++pos_;
            controlSymbol(first);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_;
        const std::string_view word(in_.constData() + start, static_cast<size_t>(pos_ - start));

        std::optional<int> parameter;
        bool negative = false;
        // A '-' belongs to the parameter only when a digit follows. Example: "\fs-5x" gives word
        // fs, parameter -5, and x as text.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        if (pos_ < in_.size() && isDigit(in_[pos_])) {
            std::int64_t value = 0;
            while (pos_ < in_.size() && isDigit(in_[pos_])) {
                value = std::min(value * 10 + (in_[pos_] - '0'), kMaxParameter);
                ++pos_;
            }
            parameter = static_cast<int>(negative ? -value : value);
        }
        // One space after a control word is its delimiter, not text: "\b0 text" makes "text" plain
        // with no leading space.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        controlWord(word, parameter);
    }

    void controlSymbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            // Escaped braces and backslashes are literal text.
            emitChar(static_cast<char16_t>(c));
            return;
        case '\'': {
            int value = 0;
            int digits = 0;
            while (digits < 2 && pos_ < in_.size() && hexValue(in_[pos_]) >= 0) {
                value = value * 16 + hexValue(in_[pos_++]);
                ++digits;
            }
            if (digits == 2) {
                emitChar(cp1250ToUnicode(static_cast<unsigned char>(value)));
                return;
            }
            break; // an escape without two hex digits stands for nothing
        }
        case '~':
            emitChar(u'\u00A0');
            return;
        case '_':
            emitChar(u'\u2011');
            return;
        // \* affects only the next control word, or is cleared by the next character.
        case '*':
            ignorable_ = true;
            return;
        case '\r':
        case '\n':
            if (skip_ == 0) {
                controlWord("par", std::nullopt);
                return;
            }
            break;
        default:
            break; // \- (optional hyphen), \| , \: and unknown symbols show nothing
        }
        if (skip_ > 0) --skip_;
    }

    void controlWord(std::string_view word, std::optional<int> parameter) {
        // \bin comes first because its bytes must be jumped over even inside skipped destinations
        // or fallback. A negative or missing count skips nothing.
        if (word == "bin") { // binary data: skipped whole, whatever the destination
            const qsizetype count = std::max(parameter.value_or(0), 0);
            pos_ = std::min(in_.size(), pos_ + count);
            return;
        }
        if (skip_ > 0) { // a control word may be the fallback of a \u character
            --skip_;
            return;
        }
        flush();
        GroupState& s = state();
        // The marker is consumed here, so only the first word after \* can open a skipped
        // destination.
        const bool ignorable = std::exchange(ignorable_, false);
        if (word == "ud" && s.destination == Destination::UnicodeAlternative) {
            s.destination = Destination::Text;
            return;
        }
        if (s.destination == Destination::Skip) return;
        // After \* any word starts a skipped destination, known or not.
        if (ignorable || std::find(std::begin(kSkippedDestinations), std::end(kSkippedDestinations),
                                   word) != std::end(kSkippedDestinations)) {
            s.destination = Destination::Skip;
            return;
        }

        switch (s.destination) {
        case Destination::FontTable:
            // \fN starts a new font entry, first committing the name gathered for the previous
            // number.
            if (word == "f") {
                commitFont();
                fontNumber_ = parameter.value_or(0);
            }
            return;
        case Destination::ColourTable:
            // Components are clamped to 0–255. Any of them marks the entry as an explicit colour,
            // not automatic.
            if (word == "red") red_ = std::clamp(parameter.value_or(0), 0, 255);
            if (word == "green") green_ = std::clamp(parameter.value_or(0), 0, 255);
            if (word == "blue") blue_ = std::clamp(parameter.value_or(0), 0, 255);
            if (word == "red" || word == "green" || word == "blue") colourGiven_ = true;
            return;
        case Destination::UnicodeAlternative:
        case Destination::Skip:
            return;
        case Destination::Text:
            break;
        }
        textControlWord(s, word, parameter);
    }

    void textControlWord(GroupState& s, std::string_view word, std::optional<int> parameter) {
        // A missing parameter means on: \b sets bold, \b0 clears it.
        const bool on = parameter.value_or(1) != 0;
        // Page, section and table-row breaks all end a paragraph; tables become tab-separated
        // lines.
        if (word == "par" || word == "page" || word == "sect" || word == "row") {
            newParagraph();
        } else if (word == "line") {
            // U+2028 breaks the line inside the same block, so the paragraph format is shared.
            emitChar(u'\u2028');
        } else if (word == "tab" || word == "cell") {
            emitChar(u'\t');
        } else if (word == "u") {
            unicodeChar(parameter);
        } else if (word == "uc") {
            s.unicodeSkip = std::clamp(parameter.value_or(1), 0, kMaxUnicodeSkip);
        } else if (word == "b") {
            s.bold = on;
        } else if (word == "i") {
            s.italic = on;
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw") {
            s.underline = on;
        } else if (word == "ulnone") {
            s.underline = false;
        } else if (word == "cf") {
            s.colour = parameter.value_or(0);
        } else if (word == "fs") {
            const int halfPoints = parameter.value_or(0);
            // A zero or negative size restores the default. Example: \fs20 gives 10 pt, \fs0 gives
            // 12 pt.
            s.halfPoints =
                halfPoints > 0 ? std::min(halfPoints, kMaxHalfPoints) : kDefaultHalfPoints;
        } else if (word == "f") {
            s.font = parameter.value_or(-1);
        } else if (word == "deff") {
            defaultFont_ = parameter.value_or(-1);
        } else if (word == "plain") {
            s.resetCharacter();
        } else if (word == "pard") {
            s.resetParagraph();
        } else if (word == "ql") {
            s.alignment = Qt::AlignLeft;
        } else if (word == "qc") {
            s.alignment = Qt::AlignHCenter;
        } else if (word == "qr") {
            s.alignment = Qt::AlignRight;
        } else if (word == "qj") {
            s.alignment = Qt::AlignJustify;
        } else if (word == "li") {
            s.leftIndent = clampTwips(parameter);
        } else if (word == "fi") {
            s.firstIndent = clampTwips(parameter);
        } else if (word == "sb") {
            s.spaceBefore = clampTwips(parameter);
        } else if (word == "sa") {
            s.spaceAfter = clampTwips(parameter);
        } else if (word == "fonttbl") {
            s.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            s.destination = Destination::ColourTable;
            // A second colour table replaces the first instead of extending it.
            colours_.clear();
        } else if (word == "upr") {
            s.destination = Destination::UnicodeAlternative;
        } else if (word == "emdash") {
            emitChar(u'\u2014');
        } else if (word == "endash") {
            emitChar(u'\u2013');
        } else if (word == "bullet") {
            emitChar(u'\u2022');
        } else if (word == "lquote") {
            emitChar(u'\u2018');
        } else if (word == "rquote") {
            emitChar(u'\u2019');
        } else if (word == "ldblquote") {
            emitChar(u'\u201C');
        } else if (word == "rdblquote") {
            emitChar(u'\u201D');
        } else if (word == "emspace" || word == "enspace" || word == "qmspace") {
            emitChar(u' ');
        }
    }

    // \uN: N is a signed 16-bit number (negative for characters above U+7FFF); the \uc
    // fallback characters that follow it are skipped.
    void unicodeChar(std::optional<int> parameter) {
        if (!parameter) return;
        int code = *parameter;
        if (code < 0) code += 0x10000;
        emitChar(code >= 0 && code <= 0xFFFF ? static_cast<char16_t>(code) : u'\uFFFD');
        skip_ = state().unicodeSkip;
    }

    void emitChar(char16_t ch) {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        // Any character ends a pending \* marker.
        ignorable_ = false;
        switch (state().destination) {
        case Destination::Text:
            // Control characters other than tab are dropped. U+2028 is kept, since it lies above
            // 0x20.
            if (ch >= 0x20 || ch == u'\t') pending_.append(QChar(ch));
            break;
        case Destination::FontTable:
            if (ch == u';')
                commitFont();
            else if (ch >= 0x20 && fontName_.size() < kMaxFontNameLength)
                fontName_.append(QChar(ch));
            break;
        case Destination::ColourTable:
            if (ch == u';') commitColour();
            break;
        case Destination::UnicodeAlternative:
        case Destination::Skip:
            break;
        }
    }

    void commitFont() {
        const QString name = fontName_.trimmed();
        fontName_.clear();
        if (name.isEmpty()) return;
        // Once kMaxFonts numbers are stored, new numbers are ignored but existing entries can
        // still be renamed. An empty name leaves the table unchanged.
        if (fonts_.size() < kMaxFonts || fonts_.contains(fontNumber_)) fonts_[fontNumber_] = name;
    }

    void commitColour() {
        // An entry without components is "automatic": the text's default colour.
        if (static_cast<int>(colours_.size()) < kMaxColours)
            colours_.push_back(colourGiven_ ? QColor(red_, green_, blue_) : QColor());
        red_ = green_ = blue_ = 0;
        colourGiven_ = false;
    }

    // An index out of range or an automatic entry yields black. Example: \cf0 against a table
    // opening with ";" gives black.
    QColor colourAt(int index) const {
        if (index >= 0 && index < static_cast<int>(colours_.size()) && colours_[index].isValid())
            return colours_[index];
        return Qt::black;
    }

    QTextCharFormat charFormat(const GroupState& s) const {
        QTextCharFormat format;
        format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.italic);
        format.setFontUnderline(s.underline);
        format.setFontPointSize(s.halfPoints / 2.0);
        format.setForeground(colourAt(s.colour));
        // Without \f the group uses the \deff number. An unknown number sets no family, leaving
        // the document's default font.
        const auto font = fonts_.constFind(s.font >= 0 ? s.font : defaultFont_);
        if (font != fonts_.constEnd()) format.setFontFamilies(QStringList{*font});
        return format;
    }

    void flush() {
        if (pending_.isEmpty()) return;
        cursor_.insertText(pending_, charFormat(state()));
        pending_.clear();
        // Records that the current block has text and in which state it was formatted, for the
        // final paragraph in read.
        blockHasText_ = true;
        lastTextState_ = state();
    }

    void applyBlockFormat(const GroupState& s) {
        QTextBlockFormat format;
        format.setAlignment(s.alignment);
        // Twips are divided by 15. Example: \fi-360 becomes a -24 px hanging first line.
        format.setLeftMargin(s.leftIndent / kTwipsPerPixel);
        format.setTextIndent(s.firstIndent / kTwipsPerPixel);
        format.setTopMargin(s.spaceBefore / kTwipsPerPixel);
        format.setBottomMargin(s.spaceAfter / kTwipsPerPixel);
        cursor_.setBlockFormat(format);
    }

    // The paragraph's own properties are those in force at its \par.
    void newParagraph() {
        flush();
        // The format goes to the block being closed. The new block starts with a blank format, and
        // the current character format sets the height of an empty line.
        applyBlockFormat(state());
        cursor_.insertBlock(QTextBlockFormat(), charFormat(state()));
        blockHasText_ = false;
    }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    QTextCursor cursor_;
    std::vector<GroupState> groups_; // [0] lies outside the document's outer group
    // Opens beyond kMaxDepth whose '}' has not yet been read.
    int overflowDepth_ = 0;
    bool finished_ = false;
    bool ignorable_ = false; // a \* was read: an unknown destination that follows is skipped
    int skip_ = 0;           // \u fallback characters still to skip
    QString pending_;        // text read in the current state, not yet in the document
    bool blockHasText_ = false;
    GroupState lastTextState_;

    QHash<int, QString> fonts_;
    int defaultFont_ = -1;
    int fontNumber_ = 0;
    QString fontName_;

    std::vector<QColor> colours_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colourGiven_ = false;
};

} // namespace

bool parseRtf(QTextDocument& doc, const QByteArray& rtf) {
    const qsizetype start = rtfStart(rtf);
    // Non-RTF input leaves the document untouched.
    if (start < 0) return false;
    doc.clear();
    // Malformed or truncated RTF still returns true, with whatever text was read up to the end.
    RtfReader(doc, rtf, start).read();
    return true;
}

std::optional<QByteArray> readRtfFile(const QString& path, QString& error) {
    // The size limit is passed to the reader, which reports bytes beyond it in extraBytes instead
    // of returning them.
    const FileContent c =
        readRegularFile(QFile::encodeName(path).toStdString(),
                        QFileInfo(path).fileName().toStdString(), kMaxRtfFileSize);
    if (c.failure) {
        error = QString::fromStdString(c.failure->message);
        return std::nullopt;
    }
    if (c.extraBytes > 0) {
        // The reported size is the bytes kept plus the extra ones counted.
        error = QStringLiteral("file too large: %1 bytes, at most %2")
                    .arg(c.bytes.size() + c.extraBytes)
                    .arg(kMaxRtfFileSize);
        return std::nullopt;
    }
    return QByteArray(reinterpret_cast<const char*>(c.bytes.data()),
                      static_cast<qsizetype>(c.bytes.size()));
}

bool loadRtf(QTextDocument& doc, const QString& path) {
    QString error;
    const auto bytes = readRtfFile(path, error);
    // Fails when the file cannot be read or is not RTF; the error text is not passed on.
    return bytes && parseRtf(doc, *bytes);
}

} // namespace kalvinor
