#!/usr/bin/env python3
"""The documentation check finds each fault in a small tree, and only the faults."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import docs_map  # noqa: E402

APPLICATIONS = """# One shared library per deliverable.
field_library(NAME Roadster
  DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Common/Roadster/Src
  LINK ABL GUI)
field_library(NAME Shared STATIC DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Common/Shared)
# field_library(NAME Retired)
include(${CMAKE_CURRENT_SOURCE_DIR}/Builds.cmake)
"""
BUILDS = """field_road_build(NAME RoadsterGPS ID_BASE 5000 SENSOR GPS)
field_deliverable(NAME Planes CARRIES PlanesTPS PlanesCommon)
"""
README = """# Suite

[Roadster](docs/apps/Roadster.md), [the demo](docs/demo.md#walks), [web](https://example.org/x),
[top](#suite).

    build/bin/fieldhost --load [x](nowhere.md)

Code `[y](nowhere.md)` is no link.
"""
DEMO = """# Demo
Back to the [map](../README.md); the [pictures](apps/) and [a walk][walk].

```
[z](nowhere.md)
```

[walk]: ../demo/road.keys
"""
PAGES = ["Roadster", "RoadsterGPS", "Planes"]


def tree(root, changes=None):
    files = {
        "README.md": README,
        "docs/demo.md": DEMO,
        "demo/road.keys": "ESC\n",
        "Applications/CMakeLists.txt": APPLICATIONS,
        "Applications/Builds.cmake": BUILDS,
    }
    files.update({f"docs/apps/{page}.md": f"# {page}\n" for page in PAGES})
    files.update(changes or {})
    for name, text in files.items():
        if text is None:
            continue
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


class DocsMapTest(unittest.TestCase):
    def faults(self, changes=None):
        with tempfile.TemporaryDirectory() as folder:
            tree(pathlib.Path(folder), changes)
            return docs_map.faults(folder)

    def test_a_sound_tree_has_no_fault(self):
        # Links inside code, to the web and to anchors, a static library and one commented
        # out (neither has a page), a README of exactly the most lines.
        self.assertEqual(self.faults(), [])
        self.assertEqual(self.faults({"README.md": "line\n" * 300}), [])

    def test_each_fault_is_found(self):
        cases = [
            ("a README of 301 lines", {"README.md": "line\n" * 301}, "README.md: 301 lines"),
            ("a link of the README to a missing page",
             {"README.md": README + "[gone](docs/gone.md)\n"}, "README.md:9: the link 'docs/gone.md'"),
            ("a link of a page below docs to a missing file",
             {"docs/apps/Planes.md": "# Planes\n[source](../../Applications/Planes.cpp)\n"},
             "docs/apps/Planes.md:2: the link '../../Applications/Planes.cpp'"),
            ("a reference link to a missing file", {"demo/road.keys": None}, "the link '../demo/road.keys'"),
            ("a shared library without its page", {"docs/apps/Roadster.md": None},
             "the library Roadster has no page docs/apps/Roadster.md"),
            ("a road build of an included file without its page", {"docs/apps/RoadsterGPS.md": None},
             "the library RoadsterGPS has no page"),
            ("a deliverable without its page", {"docs/apps/Planes.md": None}, "the library Planes has no page"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                found = self.faults(changes)
                self.assertTrue(any(expected in fault for fault in found), found)


if __name__ == "__main__":
    unittest.main()
