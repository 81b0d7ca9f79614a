#!/usr/bin/env python3
"""Scripted printing into a PDF, read back with pdftotext, on a copy of the bundled data.

  print_pdf_test.py KALVINOR KALVINOR_CLI DATA_DIR connections|board

connections: `kalvinor --from --to --date --print "1,3" --print-pdf` prints connections 1
and 3 of a real query; the text shows "LISTA LEGATURI" and exactly those two connections
(stations, trains, times, km, both fares) as `kalvinor-cli connections --json` finds them.
board: `kalvinor --board Brasov --print-pdf` prints the title and every item of the board
as `kalvinor-cli board --json` lists it, over several pages.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

TODAY = "2026-01-15"


def run(args, env=None):
    r = subprocess.run(args, capture_output=True, text=True, env=env, timeout=300)
    if r.returncode != 0:
        sys.exit(f"{' '.join(args)} exited {r.returncode}: {r.stderr}")
    return r.stdout


def pdf_text(pdf):
    return run(["pdftotext", "-layout", pdf, "-"])


def pages(pdf):
    info = run(["pdfinfo", pdf])
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def fare(value):
    whole, cents = f"{value:.2f}".split(".")
    if len(whole) > 3:
        whole = whole[:-3] + "." + whole[-3:]
    return f"{whole},{cents}"


def check_connections(program, cli, data, tmp, env):
    pdf = os.path.join(tmp, "connections.pdf")
    query = ["--from", "Bucuresti Nord", "--to", "Cluj Napoca", "--date", TODAY]
    run([program, "--data", data, "--today", TODAY, *query, "--print", "1,3", "--print-pdf", pdf],
        env)
    found = json.loads(run([cli, "connections", "--data", data, "--today", TODAY, *query,
                            "--json"]))["connections"]
    if len(found) < 3:
        sys.exit(f"the query found {len(found)} connections, the test needs 3")
    text = pdf_text(pdf)
    errors = []
    if "LISTA LEGATURI" not in text:
        errors.append("no LISTA LEGATURI header")
    rows = [line.split() for line in text.splitlines()]
    numbers = [r[0] for r in rows if r and r[0].isdigit() and len(r) > 1 and r[1].isupper()]
    if numbers != ["1", "3"]:
        errors.append(f"connection numbers printed: {numbers}, expected 1 and 3")
    flat = " ".join(text.split())
    for c in (found[0], found[2]):
        n = c["number"]
        for leg in c["legs"]:
            for what in (leg["train"].split("+")[0], leg["dep"], leg["arr"]):
                if what not in flat:
                    errors.append(f"connection {n}: {what} missing")
            for station in (leg["from"], leg["to"]):
                if station.upper() not in flat.upper():
                    errors.append(f"connection {n}: station {station} missing")
        for what in (f"Distanta relatie : {c['km']} Km",
                     f"Clasa 2: {fare(c['price_cl2'])} Lei(RON)",
                     f"Clasa 1: {fare(c['price_cl1'])} Lei(RON)"):
            if what not in flat:
                errors.append(f"connection {n}: '{what}' missing")
        minutes = c["riding_min"] + c["waiting_min"]
        duration = f"Durata calatoriei : {minutes // 60} h {minutes % 60:02d} min"
        if duration not in flat:
            errors.append(f"connection {n}: '{duration}' missing")
    if flat.count("Distanta relatie") != 2:
        errors.append(f"{flat.count('Distanta relatie')} connections printed, expected 2")
    return errors


def check_board(program, cli, data, tmp, env):
    pdf = os.path.join(tmp, "board.pdf")
    run([program, "--data", data, "--today", TODAY, "--board", "Brasov", "--print-pdf", pdf], env)
    board = json.loads(run([cli, "board", "--data", data, "--today", TODAY, "--station",
                            "Brasov", "--json"]))
    text = pdf_text(pdf)
    squeezed = "".join(text.split())
    errors = []
    title = board["title"] + " " + board["station"]
    if "".join(title.split()) not in squeezed:
        errors.append(f"title '{title}' missing")
    position = 0
    for item in board["items"]:
        times = ([f"sos. {item['arr']}"] if item["arr"] else []) + \
                ([f"pl. {item['dep']}"] if item["dep"] else [])
        drawn = f"{item['train']}: {item['relation']}  << {' - '.join(times)} >>"
        at = squeezed.find("".join(drawn.split()), position)
        if at < 0:
            errors.append(f"item '{drawn}' missing or out of order")
        else:
            position = at
    if len(board["items"]) < 50:
        errors.append(f"only {len(board['items'])} items on the board")
    if pages(pdf) < 2:
        errors.append(f"{pages(pdf)} page(s), expected several")
    return errors


def main():
    program, cli, source, what = sys.argv[1:5]
    if not os.path.exists(os.path.join(source, "TREN1.DAT")):
        print("no bundled data directory: skipped")
        return 0
    tmp = tempfile.mkdtemp(prefix="kalvinor-print-")
    try:
        data = os.path.join(tmp, "data")
        shutil.copytree(source, data)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        check = check_connections if what == "connections" else check_board
        errors = check(program, cli, data, tmp, env)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
