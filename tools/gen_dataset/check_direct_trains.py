#!/usr/bin/python3
"""Checks that the connection search finds every direct train between two main
stations: for each pair of the 50 main stations that a train links directly, it
asks `kalvinor-cli connections` (on a copy of the data directory) for a day the
train runs (the day after, for a stop its run reaches after midnight) and reports the trains the search does not list as a direct
connection. Exit status 0 when every such train is found or left out by a rule
of the search itself (one of two connections with equal times, an arrival at
23:59), 1 otherwise.

usage: check_direct_trains.py KALVINOR_CLI DATA_DIR
"""
import datetime
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

MAIN = ("Alba Iulia, Arad, Bacau, Baia Mare, Beclean pe Somes, Barlad, Bistrita Nord, Blaj, Brasov, Braila, "
        "Buzau, Bucuresti Nord, Cluj Napoca, Constanta, Craiova, Deda, Dej Calatori, Deva, Drobeta Turnu Severin, "
        "Fagaras, Focsani, Galati, Giurgiu, Gura Humorului Oras, Hunedoara, Iasi, Medias, Miercurea Ciuc, Oradea, "
        "Pascani, Petrosani, Piatra Neamt, Pitesti, Ploiesti Sud, Ploiesti Vest, Predeal, Razboieni, Reghin, "
        "Ramnicu Valcea, Satu Mare, Sibiu, Sighisoara, Simeria, Sinaia, Suceava Nord, Targoviste, Targu Mures, "
        "Teius, Timisoara Nord, Tulcea Oras").split(", ")
EPOCH = datetime.date(1899, 12, 30)
# Public holidays of 2026 are avoided when a day is chosen.
HOLIDAYS_2026 = {(1, 1), (1, 2), (1, 6), (1, 7), (1, 24), (4, 10), (4, 12), (4, 13), (5, 1), (5, 31), (6, 1),
                 (8, 15), (11, 30), (12, 1), (12, 25), (12, 26)}


def stations(data_dir):
    d = open(os.path.join(data_dir, 'NUMGSIRUESN.DAT'), 'rb').read()
    names = {}
    for off in range(0, 2500 * 99, 99):
        nr = struct.unpack_from('<i', d, off + 4)[0]
        n = d[off + 69:off + 69 + d[off + 68]].decode('latin-1')
        if n:
            names[nr] = n
    return names


def trains(data_dir):
    t = open(os.path.join(data_dir, 'TREN1.DAT'), 'rb').read()
    for off in range(943, len(t) - 942, 943):
        nume = t[off + 2:off + 2 + t[off + 1]].decode('latin-1')
        per = struct.unpack_from('<6d', t, off + 17)
        zile = struct.unpack_from('<H', t, off + 65)[0]
        gari = [g for g in struct.unpack_from('<105H', t, off + 67) if g]
        sosiri = struct.unpack_from('<105H', t, off + 277)
        plecari = struct.unpack_from('<105H', t, off + 487)
        yield nume, per, zile, gari, sosiri, plecari


def runs(per, zile, day):
    serial = (day - EPOCH).days
    if not any(per[2 * k] <= serial <= per[2 * k + 1] for k in range(3) if per[2 * k]):
        return False
    bit = 1 if day.weekday() == 6 else 1 << (day.weekday() + 1)
    return (zile & bit) == 0


def stop_days(sosiri, plecari, n):
    """The day of its run on which the train is at each stop: a time not later
    than the one before it (a departure earlier than the arrival) is the next day."""
    days, day, last = [], 0, -1
    for i in range(n):
        for t, arrival in ((sosiri[i], True), (plecari[i], False)):
            if (i == 0 and arrival) or t == 0:
                continue
            if last >= 0 and (t < last or (arrival and t == last)):
                day += 1
            last = t
        days.append(day)
    return days


def first_day(per, zile):
    day = datetime.date(2026, 3, 2)
    for _ in range(400):
        if (day.month, day.day) not in HOLIDAYS_2026 and runs(per, zile, day):
            return day
        day += datetime.timedelta(days=1)
        if day > datetime.date(2026, 12, 12):
            day = datetime.date(2025, 12, 15)
    return None


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    cli, data_dir = sys.argv[1], sys.argv[2]
    names = stations(data_dir)
    main_nrs = {nr for nr, n in names.items() if n in MAIN}
    queries = {}
    times = {}
    for nume, per, zile, gari, sosiri, plecari in trains(data_dir):
        if nume.startswith('T'):
            continue
        start = first_day(per, zile)
        if start is None:
            continue
        offsets = stop_days(sosiri, plecari, len(gari))
        for i, a in enumerate(gari):
            # A stop the run reaches after midnight is travelled to on a later day.
            day = start + datetime.timedelta(days=offsets[i])
            for b in gari[i + 1:]:
                if a in main_nrs and b in main_nrs and a != b:
                    queries.setdefault((names[a], names[b], day.isoformat()), set()).add(nume)
                    j = gari.index(b, i + 1)
                    times[(nume, names[a], names[b])] = ('%02d:%02d' % divmod(plecari[i], 60),
                                                          '%02d:%02d' % divmod(sosiri[j], 60))
    keys = sorted(queries)
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, 'data')
        shutil.copytree(data_dir, copy)
        batch = os.path.join(tmp, 'batch.txt')
        with open(batch, 'w') as f:
            for a, b, day in keys:
                f.write(f'{a}\t{b}\t{day}\n')
        out = subprocess.run([cli, 'connections', '--data', copy, '--today', '2026-03-01', '--batch', batch,
                              '--count', '255', '--json'], capture_output=True, text=True, check=False)
    lines = out.stdout.splitlines()
    if len(lines) != len(keys):
        print('unexpected output:', out.stderr)
        return 1
    missed = 0
    unexplained = 0
    total = 0
    for key, line in zip(keys, lines):
        result = json.loads(line)
        direct = {c['legs'][0]['train']: (c['legs'][0]['dep'], c['legs'][0]['arr'])
                  for c in result.get('connections', []) if len(c['legs']) == 1}
        for t in sorted(queries[key]):
            total += 1
            if t in direct:
                continue
            missed += 1
            dep, arr = times[(t, key[0], key[1])]
            twin = [o for o, (d, a) in direct.items() if (d, a) == (dep, arr)]
            why = ''
            if twin:
                why = f' (same departure and arrival as {twin[0]}: the search keeps one of equal connections)'
            elif arr == '23:59':
                why = ' (arrives at 23:59: the search drops arrivals at or after its 23:59 limit)'
            else:
                unexplained += 1
            print(f'not found: {t} {key[0]} {dep} - {key[1]} {arr} on {key[2]}{why}')
    print(f'{total} direct trains between main stations checked, {missed} not found, '
          f'{unexplained} of them not explained by a rule of the search')
    return 0 if unexplained == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
