#!/usr/bin/env python3
"""Cuts a small GTFS feed out of the bundled sources for the import tests.

    cut_feed.py SOURCE_FEED_DIR OUT_DIR [ZIP_FILE]

Keeps the trips whose stops all lie east of 28 degrees E (the Dobrogea lines and
Galati-Barlad, with the replacement coaches among them), their routes, stops and
calendar rows; every kept line is copied unchanged, so the cut is a real feed.
With ZIP_FILE the same files are also written into a .zip, in a folder named
after OUT_DIR.
"""
import csv
import io
import sys
import zipfile
from pathlib import Path

EAST_OF = 28.0


def read(path):
    text = path.read_text(encoding="utf-8-sig")
    lines = text.splitlines(keepends=True)
    rows = list(csv.reader(io.StringIO(text)))
    return lines, rows


def keep(path, out, column, wanted):
    lines, rows = read(path)
    header = rows[0]
    i = header.index(column)
    kept = [lines[0]] + [l for l, r in zip(lines[1:], rows[1:]) if r and r[i] in wanted]
    (out / path.name).write_text("".join(kept), encoding="utf-8")


def main():
    src, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    _, stops = read(src / "stops.txt")
    h = stops[0]
    east = {r[h.index("stop_id")] for r in stops[1:]
            if r and float(r[h.index("stop_lon")]) > EAST_OF}
    _, times = read(src / "stop_times.txt")
    h = times[0]
    trip_stops = {}
    for r in times[1:]:
        if r:
            trip_stops.setdefault(r[h.index("trip_id")], set()).add(r[h.index("stop_id")])
    trips = {t for t, s in trip_stops.items() if s <= east}
    _, trip_rows = read(src / "trips.txt")
    h = trip_rows[0]
    kept_trips = [r for r in trip_rows[1:] if r and r[h.index("trip_id")] in trips]
    routes = {r[h.index("route_id")] for r in kept_trips}
    services = {r[h.index("service_id")] for r in kept_trips}
    used_stops = set().union(*(trip_stops[t] for t in trips)) if trips else set()

    keep(src / "trips.txt", out, "trip_id", trips)
    keep(src / "stop_times.txt", out, "trip_id", trips)
    keep(src / "stops.txt", out, "stop_id", used_stops)
    keep(src / "routes.txt", out, "route_id", routes)
    keep(src / "calendar.txt", out, "service_id", services)
    keep(src / "calendar_dates.txt", out, "service_id", services)
    for name in ("agency.txt", "LICENSE"):
        (out / name).write_bytes((src / name).read_bytes())

    if len(sys.argv) > 3:
        with zipfile.ZipFile(sys.argv[3], "w", zipfile.ZIP_DEFLATED) as z:
            for f in sorted(out.iterdir()):
                z.write(f, f"{out.name}/{f.name}")


if __name__ == "__main__":
    main()
