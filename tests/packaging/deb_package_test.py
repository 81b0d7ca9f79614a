#!/usr/bin/python3
"""cpack -G DEB on the build tree, the package read back with dpkg-deb: its
control fields, dependencies that are real Debian package names (the shared
libraries' packages, Qt's platform plugins, the fonts), and its contents.

usage: deb_package_test.py CPACK BUILD_DIR BUNDLED_DATA_DIR
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

CPACK, BUILD, BUNDLED = sys.argv[1:4]
APP_ID = "org.kalvinor.Kalvinor"


def out(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


class DebPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="kalvinor-deb-")
        subprocess.run([CPACK, "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
                        "-B", cls.tmp], check=True, stdout=subprocess.DEVNULL)
        (cls.deb,) = glob.glob(os.path.join(cls.tmp, "kalvinor_*.deb"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def field(self, name):
        return out("dpkg-deb", "--field", self.deb, name).strip()

    def test_control_fields(self):
        info = out("dpkg-deb", "--info", self.deb)
        self.assertIn(" Package: kalvinor\n", info)
        arch = out("dpkg", "--print-architecture").strip()
        self.assertEqual(self.field("Architecture"), arch)
        self.assertEqual(os.path.basename(self.deb),
                         f"kalvinor_{self.field('Version')}_{arch}.deb")
        self.assertTrue(self.field("Maintainer"))
        self.assertIn("Romania", self.field("Description"))

    def test_dependencies_are_the_packages_the_program_needs(self):
        depends = [re.match(r"\s*([a-z0-9][a-z0-9+.-]+)", d).group(1)
                   for d in self.field("Depends").split(",")]
        for needed in ["libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                       "qt6-qpa-plugins", "fonts-liberation"]:
            self.assertIn(needed, depends)
        # Every one a package this machine knows by that name (the build used them).
        for name in depends:
            with self.subTest(name=name):
                r = subprocess.run(["dpkg-query", "-W", name], capture_output=True)
                self.assertEqual(r.returncode, 0, f"{name} is no installed package")

    def test_contents(self):
        rows = [line.split() for line in out("dpkg-deb", "--contents", self.deb).splitlines()]
        files = {r[5]: (r[0], r[1]) for r in rows if not r[0].startswith("d")}
        for path, (mode, owner) in files.items():
            self.assertTrue(path.startswith("./usr/"), path)
            self.assertEqual(owner, "root/root", path)
        for program in ["./usr/bin/kalvinor", "./usr/bin/kalvinor-cli"]:
            self.assertEqual(files[program][0], "-rwxr-xr-x", program)
        data = "./usr/share/kalvinor/data/"
        shipped = sorted(p[len(data):] for p in files if p.startswith(data))
        self.assertEqual(shipped, sorted(f for f in os.listdir(BUNDLED) if not f.startswith(".")))
        for name in shipped:
            self.assertEqual(files[data + name][0], "-rw-r--r--", name)
        for path in [f"./usr/share/applications/{APP_ID}.desktop",
                     f"./usr/share/metainfo/{APP_ID}.metainfo.xml",
                     f"./usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
                     "./usr/share/doc/kalvinor/README.md"]:
            self.assertIn(path, files)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
