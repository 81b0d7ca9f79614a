#!/usr/bin/python3
"""kalvinor-cli user-data, as scripts/run.sh uses it: the folder on stdout, the
first copy, an update of a changed installation that keeps the user's file,
--reset keeping the folder aside, and the refusals.

usage: user_data_cli_test.py KALVINOR_CLI BUNDLED_DATA_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI, BUNDLED = sys.argv[1:3]


class UserDataCli(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="kalvinor-userdata-cli-")
        self.installed = os.path.join(self.tmp, "installed")
        shutil.copytree(BUNDLED, self.installed)
        self.env = dict(os.environ, XDG_DATA_HOME=os.path.join(self.tmp, "xdg"))
        self.user = os.path.join(self.tmp, "xdg", "kalvinor", "data")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def run_cli(self, *args):
        return subprocess.run([CLI, "user-data", "--today", "2026-03-04", *args], env=self.env,
                              capture_output=True, text=True)

    def read(self, *path):
        with open(os.path.join(*path), "rb") as f:
            return f.read()

    def test_copy_update_and_reset(self):
        r = self.run_cli("--installed", self.installed)
        self.assertEqual((r.returncode, r.stdout), (0, self.user + "\n"), r.stderr)
        self.assertIn("Copied", r.stderr)
        self.assertEqual(self.read(self.user, "TREN1.DAT"), self.read(self.installed, "TREN1.DAT"))

        with open(os.path.join(self.user, "Help1.rtf"), "ab") as f:
            f.write(b"my note")
        for name in ["Help1.rtf", "Help2.rtf"]:
            with open(os.path.join(self.installed, name), "ab") as f:
                f.write(b"\n")
        r = self.run_cli("--installed", self.installed, "--lang", "ro")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("Actualizate din versiunea instalată: Help2.rtf", r.stderr)
        self.assertIn("păstrate: Help1.rtf", r.stderr)
        self.assertTrue(self.read(self.user, "Help1.rtf").endswith(b"my note"))

        r = self.run_cli("--installed", self.installed, "--reset")
        self.assertEqual(r.returncode, 0, r.stderr)
        kept = os.path.join(self.tmp, "xdg", "kalvinor", "data.2026-03-04")
        self.assertIn(kept, r.stderr)
        self.assertTrue(self.read(kept, "Help1.rtf").endswith(b"my note"))
        self.assertEqual(self.read(self.user, "Help1.rtf"), self.read(self.installed, "Help1.rtf"))

    def test_refusals(self):
        for args, status in [(["--installed", os.path.join(self.tmp, "none")], 1),
                             ([], 1),  # a program in the build tree is not installed
                             (["--installed", self.installed, "--bogus", "x"], 2),
                             (["--installed", self.installed, "--lang", "de"], 2),
                             (["--installed", self.installed, "extra"], 2)]:
            with self.subTest(args=args):
                r = self.run_cli(*args)
                self.assertEqual(r.returncode, status, r.stderr)
                self.assertTrue(r.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.user, "TREN1.DAT")))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
