#!/usr/bin/python3
"""Robustness campaigns against an ASan/UBSan build of kalvinor-cli and kalvinor.

  1. data sets: copies of data/ with one file damaged (bit flips, extreme values
     written into a field, random bytes, truncation at and between records, an
     empty, an oversized or a sparse 64 MB file, a duplicated record, a directory,
     a FIFO, a device, a symlink loop, no file); kalvinor-cli info, connections and
     route run on each. A damaged set counts as "loaded without a word" when an
     independent check of the damaged file (this script's own reading of the
     formats' ranges) finds a problem but info reports neither an error nor a warning.
  2. window: kalvinor --screenshot (the map, and a query with --select 1) on some of
     those sets.
  3. command-line abuse: a fixed list of hostile command lines.
  4. concurrent start-ups during a swap: two kalvinor-cli info at once on a folder
     whose timetable expired, one of them sometimes killed; afterwards both
     timetables must be there and trains and messages side by side.

Crashes are sanitizer reports or deaths by a signal; hangs are runs over the time
limit. Figures are printed as a table; details of every fault go to
WORK/faults.json. Build first:

  cmake --preset asan && cmake --build --preset asan --target kalvinor-cli kalvinor
  tools/robustness/campaign.py --sets 500 --window 60
"""

import argparse
import concurrent.futures
import json
import math
import os
import random
import shutil
import signal
import stat
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TODAY = "2026-03-04"            # inside the bundled validity: no swap in campaigns 1-3
AFTER_EXPIRY = "2026-12-13"     # the bundled timetable expired, the next one valid

# Loaded at start: name -> (record size, records or None for "to the end").
FILES = {
    "NUMGSIRUESN.DAT": (99, 2500),
    "FISGARIS.DAT": (195, None),
    "COOTEXD1DIA.DAT": (94, 150),
    "SEG.DAT": (2, 3000),
    "NRGSEG.DAT": (1, 100),
    "MAREAR.DAT": (20, None),
    "CONTURCFR.DAT": (20, None),
    "GARAA.DAT": (12, None),
    "VII.DAT": (8, 50000),
    "TREN1.DAT": (943, None),
    "MESAJE1.DAT": (201, 800),
    "PRETURI.DAT": (10, 278),
}
MAX_RECORDS = {"FISGARIS.DAT": 1000, "MAREAR.DAT": 10000, "CONTURCFR.DAT": 10000,
               "GARAA.DAT": 100000, "TREN1.DAT": 2500}

# Fields worth an extreme value: (offset in the record, type).
FIELDS = {
    "NUMGSIRUESN.DAT": [(0, "i32"), (4, "i32"), (8, "u16"), (66, "u16"), (68, "u8")],
    "FISGARIS.DAT": [(0, "u16"), (2, "i16"), (8, "i16"), (11, "u8"), (13, "u8"), (14, "i32"),
                     (18, "i32"), (134, "u16"), (194, "u8")],
    "COOTEXD1DIA.DAT": [(0, "i16"), (2, "i16"), (8, "u8")],
    "SEG.DAT": [(0, "i16")],
    "NRGSEG.DAT": [(0, "u8")],
    "MAREAR.DAT": [(0, "f32"), (4, "f32"), (8, "f32"), (12, "f32")],
    "CONTURCFR.DAT": [(0, "f32"), (4, "f32"), (8, "f32"), (12, "f32")],
    "GARAA.DAT": [(0, "u16"), (2, "u16"), (4, "u16"), (6, "u16"), (8, "u16"), (10, "u16")],
    "VII.DAT": [(0, "u16"), (2, "u16")],
    "TREN1.DAT": [(0, "u8"), (1, "u8"), (17, "f64"), (25, "f64"), (33, "f64"), (67, "u16"),
                  (69, "u16"), (277, "u16"), (279, "u16"), (487, "u16"), (489, "u16"),
                  (697, "u16"), (907, "u16"), (927, "u16")],
    "MESAJE1.DAT": [(0, "u8")],
    "PRETURI.DAT": [(0, "f80")],
}
VALUES = {
    "u8": [0, 14, 26, 30, 31, 200, 201, 255],
    "u16": [0, 1, 1439, 1440, 2500, 2501, 32767, 65535],
    "i16": [-1, -32768, 32767, 1025, 769, 0],
    "i32": [-1, 0, 2501, 2147483647, -2147483648, 3],
    "f32": [math.nan, math.inf, -math.inf, 3e38, -3e38, 1e6, 0.0],
    "f64": [math.nan, math.inf, -1.0, 1e300, 2958466.0, 0.0],
    "f80": [math.nan, math.inf, -1.0, 1e30],
}


def pack(kind, v):
    if kind == "f80":
        # x87 extended: 64-bit mantissa with its integer bit, sign and 15-bit exponent.
        if math.isnan(v):
            return struct.pack("<QH", 0xC000000000000000, 0x7FFF)
        if math.isinf(v):
            return struct.pack("<QH", 0x8000000000000000, 0x7FFF | (0x8000 if v < 0 else 0))
        m, e = math.frexp(abs(v))
        return struct.pack("<QH", int(m * (1 << 64)), (e - 1 + 16383) | (0x8000 if v < 0 else 0))
    return struct.pack({"u8": "<B", "u16": "<H", "i16": "<h", "i32": "<i", "f32": "<f",
                        "f64": "<d"}[kind], v)


# ---------------------------------------------------------------- the check ---
# This script's own reading of the formats' ranges: what the loaders must
# report. It looks at one damaged file with the bundled ones around it.

def u16s(b, off, n):
    return struct.unpack_from("<%dH" % n, b, off)


def station_count(stations):
    """The stations loaded from NUMGSIRUESN.DAT, and the problems of the file."""
    problems, numbers, names = [], set(), {}
    for r in range(2500):
        e = stations[r * 99:(r + 1) * 99]
        length = e[68]
        if length == 0:
            continue
        nr = struct.unpack_from("<i", e, 4)[0]
        if length > 30:
            problems.append("record %d: name length %d" % (r, length))
        if not 1 <= nr <= 2500:
            problems.append("record %d: NrGara %d" % (r, nr))
            continue
        if nr in numbers:
            problems.append("record %d: NrGara %d repeated" % (r, nr))
            continue
        numbers.add(nr)
        names[nr] = e
    n = 0
    while n + 1 in numbers:
        n += 1
    if any(k > n for k in numbers):
        problems.append("numbering stops at %d" % (n + 1))
    for k in range(1, n + 1):
        e = names[k]
        simple = e[69:69 + min(e[68], 30)]
        if all(c <= 32 for c in simple):
            problems.append("station %d without a name" % k)
        dia = u16s(e, 8, 30)
        if dia[0] == 32 and dia[1] == 32:
            problems.append("station %d without NumeDia" % k)
    return n, problems


def check(name, data, stations):
    """Problems the loaders must report for file `name` holding `data`; 'fatal'
    when start-up must stop on it."""
    size, count = FILES[name]
    if data is None:
        return ["fatal"]
    if count is not None:
        if len(data) < size * count:
            return ["fatal"]
        extra = len(data) > size * count
        body = data[:size * count]
    else:
        maximum = MAX_RECORDS[name] * size
        minimum = size if name in ("GARAA.DAT", "TREN1.DAT") else 0
        if len(data) < minimum:
            return ["fatal"]
        if len(data) % size and name != "TREN1.DAT" and len(data) <= maximum:
            return ["fatal"]
        extra = len(data) > maximum or (name == "TREN1.DAT" and len(data) % size != 0)
        body = data[:min(len(data), maximum)]
        body = body[:len(body) - len(body) % size]
    p = ["longer than the format"] if extra else []
    nr_gari, station_problems = station_count(stations)
    if name == "NUMGSIRUESN.DAT":
        return p + station_problems
    records = len(body) // size
    codes = {}
    if name == "FISGARIS.DAT":
        for k in range(2500):
            if stations[k * 99 + 68]:
                code, nr = struct.unpack_from("<ii", stations, k * 99)
                if 1 <= nr <= nr_gari:
                    codes.setdefault(code, nr)
    for r in range(records):
        rec = body[r * size:(r + 1) * size]
        if name == "FISGARIS.DAT":
            nr = struct.unpack_from("<H", rec, 0)[0]
            if nr == 0:
                continue
            if nr > 399:
                p.append("segment record %d numbered %d" % (r, nr))
                continue
            if rec[194] > 30:
                p.append("segment %d: %d stations" % (nr, rec[194]))
            for k in range(30):
                v = struct.unpack_from("<i", rec, 14 + 4 * k)[0]
                if v and v in codes:
                    v = codes[v]
                if v < 0 or v > nr_gari:
                    p.append("segment %d: station %d" % (nr, v))
        elif name == "COOTEXD1DIA.DAT":
            x, y = struct.unpack_from("<hh", rec, 0)
            if rec[8] > 25:
                p.append("label %d: length %d" % (r, rec[8]))
            if rec[8] and not (0 <= x <= 1024 and 0 <= y <= 768):
                p.append("label %d off the map" % r)
        elif name == "SEG.DAT":
            v = struct.unpack_from("<h", rec, 0)[0]
            if not 0 <= v <= 399:
                p.append("cell entry %d: segment %d" % (r, v))
        elif name == "NRGSEG.DAT":
            if rec[0] > 30:
                p.append("cell %d: %d segments" % (r + 1, rec[0]))
        elif name in ("MAREAR.DAT", "CONTURCFR.DAT"):
            x1, y1, x2, y2 = struct.unpack_from("<4f", rec, 0)
            if (x1, y1) != (0, 0) and (x2, y2) != (0, 0) and not all(
                    -100000 <= v <= 100000 for v in (x1, y1, x2, y2)):
                p.append("outline record %d out of range" % r)
        elif name == "GARAA.DAT":
            ga, gb, na, nb, km, seg = struct.unpack_from("<6H", rec, 0)
            if not (1 <= na <= nr_gari and 1 <= nb <= nr_gari) or ga != na or gb != nb or seg > 399:
                p.append("link %d: %d-%d nodes %d-%d segment %d" % (r, ga, gb, na, nb, seg))
        elif name == "VII.DAT":
            for v in u16s(rec, 0, 4):
                if v > nr_gari:
                    p.append("via entry %d: station %d" % (r, v))
        elif name == "TREN1.DAT":
            stops = u16s(rec, 67, 105)
            if rec[1] > 13:
                p.append("train %d: name length %d" % (r, rec[1]))
            for k in range(3):
                for d in struct.unpack_from("<2d", rec, 17 + 16 * k):
                    if not (d == d and 0 <= d < 2958466.0):
                        p.append("train %d: a date out of range" % r)
            if any(v > nr_gari for v in stops) or any(v > nr_gari for v in u16s(rec, 907, 10)):
                p.append("train %d: a station out of range" % r)
            if any(v > 1439 for v in u16s(rec, 277, 105) + u16s(rec, 487, 105)):
                p.append("train %d: a time out of range" % r)
            if any(v > 399 for v in u16s(rec, 697, 105)) or any(v > 800 for v in u16s(rec, 927, 8)):
                p.append("train %d: a segment or message out of range" % r)
        elif name == "MESAJE1.DAT":
            if rec[0] > 200:
                p.append("message %d: length %d" % (r + 1, rec[0]))
        elif name == "PRETURI.DAT":
            if r == 273:  # the reserved field
                continue
            mant, se = struct.unpack_from("<QH", rec, 0)
            exponent, negative = se & 0x7FFF, se >> 15
            if exponent == 0x7FFF or (negative and mant) or (
                    mant and exponent - 16383 - 63 + mant.bit_length() > 20):
                p.append("fare %d out of range" % r)
    return p


# ------------------------------------------------------------- the damages ---

def damage(rng, pristine, work):
    """Copies data/ into `work` with one file damaged; returns (file, kind)."""
    name = rng.choice(list(FILES))
    shutil.copytree(pristine, work)
    path = work / name
    size = FILES[name][0]
    data = bytearray(path.read_bytes())
    kinds = ["bits", "value", "value", "random", "cut-at-record", "cut-in-record", "empty",
             "oversized", "sparse", "duplicate", "directory", "fifo", "device", "loop",
             "missing"]
    kind = rng.choice(kinds)
    records = max(1, len(data) // size)
    if kind == "bits":
        for _ in range(rng.randint(1, 8)):
            i = rng.randrange(len(data))
            data[i] ^= 1 << rng.randrange(8)
    elif kind == "value":
        offset, t = rng.choice(FIELDS[name])
        rec = rng.randrange(records)
        if name == "SEG.DAT":
            rec = rng.randrange(3000)
        raw = pack(t, rng.choice(VALUES[t]))
        at = rec * size + offset + (rng.randrange(30) * len(raw) if t in ("u16", "i32") and
                                    name in ("TREN1.DAT", "FISGARIS.DAT") else 0)
        at = min(at, len(data) - len(raw))
        data[at:at + len(raw)] = raw
    elif kind == "random":
        i = rng.randrange(len(data))
        n = min(rng.randint(1, 64), len(data) - i)
        data[i:i + n] = bytes(rng.randrange(256) for _ in range(n))
    elif kind == "cut-at-record":
        data = data[:rng.randrange(records) * size]
    elif kind == "cut-in-record":
        data = data[:max(0, rng.randrange(records) * size + rng.randint(1, max(1, size - 1)))]
    elif kind == "empty":
        data = bytearray()
    elif kind == "oversized":
        data += bytes(rng.choice([1, size, 5 * size, 100000]))
    elif kind == "duplicate":
        r = rng.randrange(records)
        data[r * size:r * size] = data[r * size:(r + 1) * size]
    if kind in ("directory", "fifo", "device", "loop", "missing"):
        path.unlink()
        if kind == "directory":
            path.mkdir()
        elif kind == "fifo":
            os.mkfifo(path)
        elif kind == "device":
            path.symlink_to("/dev/zero")
        elif kind == "loop":
            path.symlink_to(path.name)
        return name, kind, None
    path.write_bytes(bytes(data))
    if kind == "sparse":
        os.truncate(path, 64 << 20)
        data = None  # too big to check in memory: always longer than any format
        return name, kind, "sparse"
    return name, kind, bytes(data)


# ----------------------------------------------------------------- running ---

class Runner:
    def __init__(self, build, timeout):
        self.cli = build / "src/cli/kalvinor-cli"
        self.gui = build / "src/gui/kalvinor"
        self.timeout = timeout
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                        ASAN_OPTIONS="detect_leaks=0:exitcode=99:abort_on_error=0",
                        UBSAN_OPTIONS="halt_on_error=1:exitcode=98:print_stacktrace=1")

    def run(self, argv, stdin=subprocess.DEVNULL):
        started = time.monotonic()
        try:
            p = subprocess.run(argv, stdin=stdin, capture_output=True, timeout=self.timeout,
                               env=self.env)
        except subprocess.TimeoutExpired:
            return {"argv": argv, "result": "hang", "seconds": self.timeout}
        seconds = time.monotonic() - started
        err = p.stderr.decode("utf-8", "replace")
        out = p.stdout
        result = "ok"
        if p.returncode < 0 or p.returncode in (98, 99) or "Sanitizer" in err or \
                "runtime error:" in err:
            result = "crash"
        elif "the connections window closed before its" in err:
            # The connections window lost its search: what a user sees as a window
            # that never fills, counted with the hangs.
            result = "hang"
        return {"argv": argv, "result": result, "status": p.returncode, "seconds": seconds,
                "stdout": out, "stderr": err[-3000:]}


def json_ok(out):
    try:
        for line in out.decode("utf-8").splitlines():
            if line.strip():
                json.loads(line)
        return True
    except (UnicodeDecodeError, ValueError):
        return False


def data_set(i, args, runner, pristine, stations):
    rng = random.Random(args.seed * 1000003 + i)
    work = args.work / ("set-%05d" % i)
    shutil.rmtree(work, ignore_errors=True)
    name, kind, data = damage(rng, pristine, work)
    original = (pristine / name).read_bytes()
    if data == original:
        problems = []
    elif data == "sparse":
        problems = ["longer than the format"]
    else:
        problems = check(name, data, data if name == "NUMGSIRUESN.DAT" else stations)
    d = ["--data", str(work), "--today", TODAY]
    runs = [
        runner.run([str(runner.cli), "info", "--json"] + d),
        runner.run([str(runner.cli), "connections", "--from", "Bucuresti Nord", "--to",
                    "Brasov", "--date", TODAY, "--json"] + d),
        runner.run([str(runner.cli), "route", "--from", "Arad", "--to", "Constanta",
                    "--json"] + d),
    ]
    if i < args.window:
        shot = str(work / "shot.png")
        g = ["--data", str(work), "--today", TODAY, "--geometry", "1024x768", "--screenshot", shot]
        runs.append(runner.run([str(runner.gui)] + g))
        runs.append(runner.run([str(runner.gui)] + g + ["--from", "Bucuresti Nord", "--to",
                                                         "Brasov", "--select", "1"]))
    info = runs[0]
    silent = False
    if problems and info["result"] == "ok":
        try:
            report = json.loads(info["stdout"].decode("utf-8"))
            silent = report["error"] is None and not report["warnings"]
        except (UnicodeDecodeError, ValueError, KeyError):
            pass
    for r in runs[:3]:
        if r["result"] == "ok" and r["argv"][-1] == TODAY and "--json" in r["argv"] and \
                not json_ok(r["stdout"]):
            r["result"] = "invalid json"
    shutil.rmtree(work, ignore_errors=True)
    return {"set": i, "file": name, "kind": kind, "problems": problems[:5], "silent": silent,
            "runs": [{k: (v.decode("utf-8", "replace")[:500] if isinstance(v, bytes) else v)
                      for k, v in r.items()} for r in runs]}


ABUSE = [
    ["info", "--today"], ["info", "--today", "2026-02-30"], ["info", "--today", "99999-01-01"],
    ["info", "--json", "--json", "--json"], ["info", "extra"], ["info", "--data"],
    ["route"], ["route", "--from", "Arad"], ["route", "--from", "Arad", "--to", "Arad"],
    ["route", "--from", "A" * 100000, "--to", "Brasov"],
    ["route", "--from", b"\xff\xfe", "--to", "Brasov", "--json"],
    ["route", "--from", "Arad", "--to", "Brasov"] + ["--via", "Deva"] * 150,
    ["fare", "--km", "-1"], ["fare", "--km", "99999999999999999999"], ["fare", "--km", "1e3"],
    ["fare", "--km", "0", "--json"], ["fare", "--km", "65535", "--ir", "65535", "--json"],
    ["connections"], ["connections", "--from", "Arad"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--via", "Nowhere"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--date", "1899-12-30", "--json"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--date", "9999-12-31", "--json"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--date", "0001-01-01", "--json"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--after", "24:00"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--after", "-1:00"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--wait", "99:99"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--changes", "-1"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--changes", "2147483648"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--count", "0"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--count", "256"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--ranks", ""],
    ["connections", "--from", "Arad", "--to", "Brasov", "--screen", "0x0"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--screen", "99999x99999"],
    ["connections", "--from", "Arad", "--to", "Brasov", "--screen", "1024x"],
    ["connections", "--from", "B" * 120000, "--to", "Brasov", "--json"],
    ["connections", "--from", b"Bra\xbaov", "--to", "Arad", "--json"],
    ["connections", "--from", b"\xc3", "--to", b"\xed\xa0\x80", "--json"],
    ["connections", "--from", "", "--to", ""],
    ["connections", "--from", "Arad", "--to", "Brasov", "--return", "--json"],
    ["connections", "--batch", "DIR"], ["connections", "--batch", "/dev/zero"],
    ["connections", "--batch", "/nonexistent"], ["connections", "--batch", "FOREIGN"],
    ["connections", "--batch", "LONG"], ["connections", "--batch", "EMPTY"],
    ["connections", "--batch", "NUL"], ["connections", "--batch", "FOREIGN", "--from", "Arad"],
    ["connections", "--batch", "MANY"],
    ["board"], ["board", "--station", "Nowhere"], ["board", "--station", "C" * 100000],
    ["board", "--station", "Brasov", "--date", "0000-00-00"],
    ["board", "--station", "Brasov", "--json"],
    ["nonsense"], [], ["--help"], ["info", "--data", "/dev/zero"], ["info", "--data", "/"],
    ["info", "--data", "FIFODIR"], ["connections", "--from", "Arad", "--to", "Brasov",
                                    "--data", "/proc/self"],
]


def abuse(args, runner, pristine):
    work = args.work / "abuse"
    shutil.rmtree(work, ignore_errors=True)
    shutil.copytree(pristine, work / "data")
    files = {
        "DIR": work,
        "FOREIGN": work / "foreign.txt",
        "LONG": work / "long.txt",
        "EMPTY": work / "empty.txt",
        "NUL": work / "nul.txt",
        "MANY": work / "many.txt",
        "FIFODIR": work / "fifodir",
    }
    (work / "foreign.txt").write_bytes(b"Ar\xe0d\tBra\xbaov\t2026-03-04\n\xff\xfe\t\x00\t2026-03-04\n")
    (work / "long.txt").write_bytes(b"x" * (1 << 20) + b"\tBrasov\t2026-03-04\n")
    (work / "empty.txt").write_bytes(b"")
    (work / "nul.txt").write_bytes(b"\x00" * 10000)
    (work / "many.txt").write_bytes(b"Arad\tBrasov\t2026-03-04\n" * 200)
    (work / "fifodir").mkdir()
    for f in FILES:
        os.mkfifo(work / "fifodir" / f)
    results = []
    for argv in ABUSE:
        argv = [a if isinstance(a, bytes) else str(files.get(a, a)) for a in argv]
        full = [str(runner.cli)] + argv
        if "--data" not in argv:
            full += ["--data", str(work / "data")]
        if "--today" not in argv:
            full += ["--today", TODAY]
        r = runner.run(full)
        if r["result"] == "ok" and "--json" in argv and r["status"] == 0 and not json_ok(r["stdout"]):
            r["result"] = "invalid json"
        r["argv"] = [(a.decode("utf-8", "replace") if isinstance(a, bytes) else a)[:80]
                     for a in r["argv"]]
        results.append({k: (v.decode("utf-8", "replace")[:300] if isinstance(v, bytes) else v)
                        for k, v in r.items()})
    shutil.rmtree(work, ignore_errors=True)
    return results


def swap_round(i, args, runner, pristine):
    rng = random.Random(args.seed * 7919 + i)
    work = args.work / ("swap-%05d" % i)
    shutil.rmtree(work, ignore_errors=True)
    shutil.copytree(pristine, work)
    originals = {n: (work / n).read_bytes() for n in
                 ("TREN1.DAT", "TREN1N.DAT", "MESAJE1.DAT", "MESAJE1N.DAT")}
    argv = [str(runner.cli), "info", "--json", "--data", str(work), "--today", AFTER_EXPIRY]
    procs = [subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              env=runner.env) for _ in range(2)]
    killed = False
    if rng.random() < 0.5:
        time.sleep(rng.random() * 0.3)
        procs[rng.randrange(2)].send_signal(signal.SIGKILL)
        killed = True
    outs = [p.communicate(timeout=runner.timeout) for p in procs]
    faults = []
    for p, (out, err) in zip(procs, outs):
        if p.returncode == -signal.SIGKILL:
            continue
        if p.returncode != 0 or b"Sanitizer" in err:
            faults.append("a start-up failed: %s" % err.decode("utf-8", "replace")[-300:])
            continue
        report = json.loads(out)
        if report["valid_from"] != "2026-12-13":
            faults.append("loaded the timetable from %s" % report["valid_from"])
    # One more start-up completes a swap left half-way; then nothing may be lost or mixed.
    runner.run(argv)
    now = {n: (work / n).read_bytes() if (work / n).is_file() else None for n in originals}
    if sorted(filter(None, (now["TREN1.DAT"], now["TREN1N.DAT"]))) != sorted(
            (originals["TREN1.DAT"], originals["TREN1N.DAT"])) or sorted(
            filter(None, (now["MESAJE1.DAT"], now["MESAJE1N.DAT"]))) != sorted(
            (originals["MESAJE1.DAT"], originals["MESAJE1N.DAT"])):
        faults.append("a timetable file was lost")
    elif (now["TREN1.DAT"] == originals["TREN1N.DAT"]) != (now["MESAJE1.DAT"] == originals["MESAJE1N.DAT"]):
        faults.append("trains and messages mixed")
    elif now["TREN1.DAT"] != originals["TREN1N.DAT"]:
        faults.append("the swap was undone")
    shutil.rmtree(work, ignore_errors=True)
    return {"round": i, "killed": killed, "faults": faults}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", type=Path, default=ROOT / "build/asan", help="the ASan/UBSan build")
    ap.add_argument("--data", type=Path, default=ROOT / "data")
    ap.add_argument("--work", type=Path, default=Path(tempfile.gettempdir()) / "kalvinor-campaign")
    ap.add_argument("--sets", type=int, default=300, help="damaged data sets")
    ap.add_argument("--window", type=int, default=40, help="of them, sets the window also runs on")
    ap.add_argument("--swaps", type=int, default=100, help="rounds of concurrent start-ups")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=float, default=120.0, help="seconds before a run is a hang")
    args = ap.parse_args()
    runner = Runner(args.build, args.timeout)
    if not runner.cli.exists():
        sys.exit("no %s: build the asan preset first" % runner.cli)
    shutil.rmtree(args.work, ignore_errors=True)
    args.work.mkdir(parents=True)
    pristine = args.work / "pristine"
    shutil.copytree(args.data, pristine)
    stations = (pristine / "NUMGSIRUESN.DAT").read_bytes()
    started = time.monotonic()

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        sets = list(pool.map(lambda i: data_set(i, args, runner, pristine, stations),
                             range(args.sets)))
        swaps = list(pool.map(lambda i: swap_round(i, args, runner, pristine), range(args.swaps)))
    abuses = abuse(args, runner, pristine)

    def count(runs, what):
        return sum(1 for r in runs if r["result"] == what)

    cli_runs = [r for s in sets for r in s["runs"][:3]]
    gui_runs = [r for s in sets for r in s["runs"][3:]]
    broken = [s for s in sets if s["problems"]]
    rows = [
        ("CLI info / connections / route on %d damaged data sets" % len(sets), len(cli_runs),
         count(cli_runs, "crash"), count(cli_runs, "hang"),
         "%d of %d broken sets (invalid JSON: %d)" % (sum(s["silent"] for s in broken),
                                                      len(broken), count(cli_runs, "invalid json"))),
        ("window --screenshot (map, and a query with --select 1) on %d sets" % min(args.window, len(sets)),
         len(gui_runs), count(gui_runs, "crash"), count(gui_runs, "hang"), "-"),
        ("command-line abuse", len(abuses), count(abuses, "crash"), count(abuses, "hang"),
         "invalid JSON: %d, over 5 s: %d" % (count(abuses, "invalid json"),
                                            sum(1 for r in abuses if r.get("seconds", 0) > 5))),
        ("two start-ups at once during a swap (%d with one killed)" % sum(s["killed"] for s in swaps),
         len(swaps), "-", "-", "%d lost, %d mixed, %d undone" % (
             sum("a timetable file was lost" in s["faults"] for s in swaps),
             sum("trains and messages mixed" in s["faults"] for s in swaps),
             sum("the swap was undone" in s["faults"] for s in swaps))),
    ]
    print("| campaign | runs | crashes | hangs | loaded a broken file without a word |")
    print("|---|---|---|---|---|")
    for r in rows:
        print("| " + " | ".join(str(c) for c in r) + " |")
    print("(%.0f minutes)" % ((time.monotonic() - started) / 60))
    faults = {
        "sets": [s for s in sets if s["silent"] or any(r["result"] != "ok" for r in s["runs"])],
        "abuse": [r for r in abuses if r["result"] != "ok" or r.get("seconds", 0) > 5],
        "swaps": [s for s in swaps if s["faults"]],
    }
    (args.work / "faults.json").write_text(json.dumps(faults, indent=1, default=str))
    print("details: %s" % (args.work / "faults.json"))
    shutil.rmtree(pristine, ignore_errors=True)
    bad = any(c not in (0, "-") for r in rows for c in r[2:4]) or faults["swaps"] or \
        any(s["silent"] for s in sets)
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
