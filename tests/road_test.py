"""The running game is reached through one accessor, RunningGame() in src/schema/RunningGame.h, and only where the engine
calls into the game; everything below takes the game as a parameter. This test fails on any use of the two older roads
to it, the shared root and the shared registry, outside the accessor's own files.
"""

import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
FOLDERS = ("src", "tests", "tools", "bench")

# The accessor's own files, the one place where an older road could stand if the accessor were built on it.
ACCESSOR = {"src/schema/RunningGame.h", "src/schema/RunningGame.cpp"}

OLDER_ROAD = re.compile(r"\bsharedInstance\(\)|(?<![\w.>:])services\(\)")


def uses(root, exempt):
    """Lists 'file:line' for each use of an older road in the tree under root, outside the exempt files."""
    found = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            name = path.relative_to(root).as_posix()
            if name in exempt:
                continue
            text = path.read_text(encoding="utf-8")
            for match in OLDER_ROAD.finditer(text):
                found.append(f"{name}:{text.count(chr(10), 0, match.start()) + 1}: {match.group(0)}")
    return found


class OneRoad(unittest.TestCase):
    def test_the_game_is_reached_only_through_the_accessor(self):
        self.assertEqual(uses(ROOT, ACCESSOR), [])

    def test_a_use_of_an_older_road_is_found(self):
        cases = {
            "src/menus/Shop.cpp": ("void Buy() { Contexts::sharedInstance().game.Reset(); }\n", 1),
            "tests/play/ShopTest.cpp": ("int x;\nauto& s = services();\n", 2),
            "tools/soak/Curve.h": ("inline auto& c = Contexts::sharedInstance();\n", 1),
        }
        for file, (text, line) in cases.items():
            with self.subTest(file), tempfile.TemporaryDirectory() as folder:
                Path(folder, file).parent.mkdir(parents=True)
                Path(folder, file).write_text(text)
                self.assertEqual([use.split(": ")[0] for use in uses(Path(folder), set())], [f"{file}:{line}"])

    def test_other_members_and_the_accessor_pass(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "src/base").mkdir(parents=True)
            Path(folder, "src/base/Thing.cpp").write_text(
                "Contexts& c = RunningGame();\nc.Services.Config;\nregistry.services();\nfoo->services();\n"
            )
            self.assertEqual(uses(Path(folder), set()), [])


if __name__ == "__main__":
    sys.exit(unittest.main())
