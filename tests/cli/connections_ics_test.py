#!/usr/bin/python3
"""kalvinor-cli connections --ics on a copy of the bundled data, the file read
back with the icalendar parser: one event per leg, local times in
Europe/Bucharest (summer time included), km and fares in the descriptions.

usage: connections_ics_test.py KALVINOR_CLI BUNDLED_DATA_DIR
"""
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import icalendar

CLI, BUNDLED = sys.argv[1], sys.argv[2]
TODAY = "2026-03-04"


def run(data, *args):
    return subprocess.run([CLI, "connections", "--data", data, "--today", TODAY, *args],
                          capture_output=True, text=True)


class ConnectionsIcs(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="kalvinor-ics-")
        cls.data = os.path.join(cls.tmp, "data")
        shutil.copytree(BUNDLED, cls.data)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def query(self, frm, to, date):
        r = run(self.data, "--from", frm, "--to", to, "--date", date, "--json")
        self.assertEqual(r.returncode, 0, r.stderr)
        return json.loads(r.stdout)["connections"]

    def save(self, frm, to, date, number):
        path = os.path.join(self.tmp, f"{frm}-{number}.ics")
        r = run(self.data, "--from", frm, "--to", to, "--date", date, "--ics", path,
                "--select", str(number))
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(path, "rb") as f:
            raw = f.read()
        return raw, icalendar.Calendar.from_ical(raw)

    def check_legs(self, conn, cal, travel_date):
        """Events in leg order, their local dates and times as the list gives them."""
        events = sorted(cal.walk("VEVENT"), key=lambda e: e.decoded("DTSTART"))
        self.assertEqual(len(events), len(conn["legs"]))
        day = datetime.date.fromisoformat(travel_date)
        prev = None
        for leg, ev in zip(conn["legs"], events):
            start, end = ev.decoded("DTSTART"), ev.decoded("DTEND")
            for t in (start, end):
                self.assertEqual(str(t.tzinfo.zone), "Europe/Bucharest")
            self.assertEqual(start.strftime("%H:%M"), leg["dep"])
            self.assertEqual(end.strftime("%H:%M"), leg["arr"])
            self.assertLess(start, end)
            if prev is not None:
                self.assertLessEqual(prev, start)
            prev = end
            self.assertGreaterEqual(start.date(), day)
            self.assertIn(leg["train"], str(ev["SUMMARY"]))
            self.assertIn(f"{leg['km']} km", str(ev["DESCRIPTION"]))
            self.assertIn(f"{conn['price_cl2']:.2f} Lei", str(ev["DESCRIPTION"]))
            self.assertIn(f"{conn['price_cl1']:.2f} Lei", str(ev["DESCRIPTION"]))
        return events

    def check_raw(self, raw):
        self.assertTrue(raw.endswith(b"\r\n"))
        for line in raw.split(b"\r\n")[:-1]:
            self.assertLessEqual(len(line), 75)
            self.assertNotIn(b"\n", line)
        raw.decode("utf-8")  # valid UTF-8 throughout

    def test_connection_with_two_changes(self):
        conns = self.query("Constanta", "Timisoara Nord", TODAY)
        number = next(i for i, c in enumerate(conns, 1) if len(c["legs"]) == 3)
        raw, cal = self.save("Constanta", "Timisoara Nord", TODAY, number)
        self.check_raw(raw)
        (tz,) = cal.walk("VTIMEZONE")
        self.assertEqual(str(tz["TZID"]), "Europe/Bucharest")
        events = self.check_legs(conns[number - 1], cal, TODAY)
        self.assertEqual(events[0].decoded("DTSTART").utcoffset(), datetime.timedelta(hours=2))
        self.assertEqual(len({str(e["UID"]) for e in events}), 3)
        self.assertIn("Constanța", str(events[0]["LOCATION"]))

    def test_night_train_over_the_change_to_summer_time(self):
        # 28 March 2026 is the Saturday before the clocks go forward at 03:00.
        date = "2026-03-28"
        conns = self.query("Mangalia", "Sighetu Marmatiei", date)
        number, leg = next((i, k) for i, c in enumerate(conns, 1)
                           for k, l in enumerate(c["legs"]) if l["dep"] < "01:00" < l["arr"])
        raw, cal = self.save("Mangalia", "Sighetu Marmatiei", date, number)
        events = self.check_legs(conns[number - 1], cal, date)
        night = events[leg]
        start, end = night.decoded("DTSTART"), night.decoded("DTEND")
        self.assertEqual(start.date(), datetime.date(2026, 3, 29))
        self.assertEqual(start.utcoffset(), datetime.timedelta(hours=2))
        self.assertEqual(end.utcoffset(), datetime.timedelta(hours=3))
        local = (datetime.datetime.combine(end.date(), end.time()) -
                 datetime.datetime.combine(start.date(), start.time()))
        self.assertEqual(end - start, local - datetime.timedelta(hours=1))

    def test_refusals_write_nothing(self):
        path = os.path.join(self.tmp, "refused.ics")
        base = ["--from", "Constanta", "--to", "Timisoara Nord", "--date", TODAY]
        for args, status in [(["--ics", path, "--select", "500"], 1),
                             (["--ics", path, "--select", "0"], 2),
                             (["--select", "1"], 2),
                             (["--ics", os.path.join(self.tmp, "no", "such", "x.ics")], 1)]:
            with self.subTest(args=args):
                r = run(self.data, *base, *args)
                self.assertEqual(r.returncode, status, r.stderr)
                self.assertTrue(r.stderr)
                self.assertFalse(os.path.exists(path))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
