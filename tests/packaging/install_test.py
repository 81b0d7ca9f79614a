#!/usr/bin/python3
"""cmake --install into a temporary prefix, then the installed programs run as a
user runs them: the files in their GNU places, the first start copying the
installed data into $XDG_DATA_HOME/kalvinor/data, and an upgrade of the
installation that takes the unchanged files, keeps the user's changed fare
table and leaves a swapped timetable as the swap left it.

usage: install_test.py CMAKE BUILD_DIR BUNDLED_DATA_DIR
"""
import filecmp
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

CMAKE, BUILD, BUNDLED = sys.argv[1:4]
APP_ID = "org.kalvinor.Kalvinor"


class InstalledProgram(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="kalvinor-install-")
        cls.prefix = os.path.join(cls.tmp, "usr")
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", cls.prefix], check=True,
                       stdout=subprocess.DEVNULL)
        cls.installed = os.path.join(cls.prefix, "share", "kalvinor", "data")
        cls.home = os.path.join(cls.tmp, "home")
        cls.xdg = os.path.join(cls.tmp, "xdg")
        os.makedirs(cls.home)
        cls.user = os.path.join(cls.xdg, "kalvinor", "data")
        cls.env = dict(os.environ, HOME=cls.home, XDG_DATA_HOME=cls.xdg,
                       QT_QPA_PLATFORM="offscreen")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def run_installed(self, program, *args):
        return subprocess.run([os.path.join(self.prefix, "bin", program), *args], cwd=self.home,
                              env=self.env, capture_output=True, text=True, timeout=300)

    def screenshot(self, today="2026-03-04"):
        shot = os.path.join(self.tmp, "shot.png")
        r = self.run_installed("kalvinor", "--today", today, "--geometry", "800x600",
                               "--screenshot", shot)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(shot, "rb") as f:
            head = f.read(24)
        self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", head[16:24]), (800, 599))
        return r

    def info(self, today):
        r = self.run_installed("kalvinor-cli", "info", "--json", "--today", today)
        self.assertEqual(r.returncode, 0, r.stderr)
        return json.loads(r.stdout)

    def test_1_files_in_their_places(self):
        for rel in ["bin/kalvinor", "bin/kalvinor-cli"]:
            self.assertTrue(os.access(os.path.join(self.prefix, rel), os.X_OK), rel)
        share = os.path.join(self.prefix, "share")
        for rel in [f"applications/{APP_ID}.desktop", f"metainfo/{APP_ID}.metainfo.xml",
                    f"icons/hicolor/scalable/apps/{APP_ID}.svg", "doc/kalvinor/README.md"]:
            self.assertTrue(os.path.isfile(os.path.join(share, rel)), rel)
        bundled = sorted(f for f in os.listdir(BUNDLED) if not f.startswith("."))
        self.assertEqual(sorted(os.listdir(self.installed)), bundled)
        self.assertEqual(filecmp.cmpfiles(BUNDLED, self.installed, bundled, shallow=False)[0],
                         bundled)
        self.assertIn("Help1.rtf", bundled)
        with open(os.path.join(share, "applications", f"{APP_ID}.desktop")) as f:
            entry = f.read()
        self.assertIn("\nExec=kalvinor\n", entry)
        self.assertIn(f"\nIcon={APP_ID}\n", entry)

    def test_2_first_start_copies_the_installed_data(self):
        r = self.screenshot()
        self.assertIn(self.user, r.stderr)
        names = os.listdir(self.installed)
        _, mismatch, errors = filecmp.cmpfiles(self.installed, self.user, names,
                                                   shallow=False)
        self.assertEqual((mismatch, errors), ([], []))
        # kalvinor-cli from a folder without data runs on the same copy, quietly.
        r = self.run_installed("kalvinor-cli", "info", "--today", "2026-03-04")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn(f"data directory: {self.user}", r.stdout)
        self.assertEqual(r.stderr, "")

    def test_3_upgrade_keeps_the_users_changes_and_the_swap(self):
        # The user changes a fare; a start in 2027 swaps in the next timetable.
        fares = os.path.join(self.user, "PRETURI.DAT")
        with open(fares, "r+b") as f:
            f.seek(100)
            f.write(b"\x01\x02")
        with open(fares, "rb") as f:
            users_fares = f.read()
        self.assertTrue(self.info("2027-01-05")["swapped"])
        # A newer version is installed: new help text and new fares.
        with open(os.path.join(self.installed, "Help2.rtf"), "a") as f:
            f.write("\n")
        with open(os.path.join(self.installed, "PRETURI.DAT"), "r+b") as f:
            f.seek(200)
            f.write(b"\x03")
        r = self.screenshot("2027-01-05")
        self.assertIn("PRETURI.DAT", r.stderr)
        self.assertTrue(filecmp.cmp(os.path.join(self.installed, "Help2.rtf"),
                                    os.path.join(self.user, "Help2.rtf"), shallow=False))
        with open(fares, "rb") as f:
            self.assertEqual(f.read(), users_fares)
        after = self.info("2027-01-05")
        self.assertFalse(after["swapped"])
        self.assertEqual(after["valid_from"], "2026-12-13")
        self.assertEqual([d for d in os.listdir(self.xdg + "/kalvinor")], ["data"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
