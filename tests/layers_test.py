"""Each folder of src/ may include only the layers that its library links, and what those link in turn; and no two
headers anywhere share a file name, so that a name in an include, a search or an editor's tab says which is meant.

The build writes that table from its link lines (usage: layers_test.py BUILD_FOLDER/layers.txt). The link lines let an
upward include compile as long as the headers it reaches need nothing that is not linked, so the rule is checked here,
on the sources themselves.
"""

import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
SOURCES = ROOT / "src"
HEADER_FOLDERS = ("src", "tests", "tools", "bench")
GUIDE = ROOT / "docs" / "architecture.md"

# Headers of devices and windowing, which also define names such as None and Success; only the backend may see them.
DEVICE_HEADER = re.compile(r"(SDL|GLES\d*|GL|EGL|AL|X11|curl|freetype|ft2build|stb)\b")

# Headers that open a door to what only a few files may reach, each with the files of src/ that may include it: the
# running game's accessor, where the bases of the entries are defined (the game behaviours and assets, the game
# commands' wrapper) and where the application hands the game to tests and tools; the key that a game is made with,
# where the running game is kept and where the constructor that takes it is defined, so that no code of the game makes
# a second game; and the application, which only the program's entry names, so that no code of the game reaches the
# game through it.
GUARDED = {
    "schema/RunningGame.h": {
        "schema/RunningGame.cpp",
        "base/wiring/Entries.cpp",
        "base/wiring/Commands.cpp",
        "app/Application.cpp",
    },
    "schema/ContextsKey.h": {"schema/Contexts.cpp", "schema/RunningGame.cpp"},
    "app/Application.h": {"app/Application.cpp", "app/main.cpp"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)


def read_layers(text):
    """{layer: every layer that it may include} from the lines 'layer: linked layers...' that the build writes."""
    links = {}
    for line in text.splitlines():
        layer, _, linked = line.partition(":")
        links[layer.strip()] = linked.split()
    allowed = {}

    def reach(layer):
        if layer not in allowed:
            allowed[layer] = set()
            for used in links[layer]:
                allowed[layer] |= {used} | reach(used)
        return allowed[layer]

    for layer in links:
        reach(layer)
    return allowed


def violations(root, allowed):
    """Lists 'file:line: reason' for every include in the tree under root that breaks the layer rule."""
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(root).parts[0]
        if folder not in allowed:
            if len(path.relative_to(root).parts) > 1:
                found.append(f"{path.relative_to(root)}: the folder '{folder}' is in no layer")
            continue
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            line = text.count("\n", 0, match.start()) + 1
            where = f"{path.relative_to(root)}:{line}"
            first = target.split("/")[0]
            if first in allowed and first != folder and first not in allowed[folder]:
                found.append(f"{where}: '{folder}' may not include '{target}'")
            elif target in GUARDED and path.relative_to(root).as_posix() not in GUARDED[target]:
                found.append(f"{where}: only {', '.join(sorted(GUARDED[target]))} may include '{target}'")
            elif folder != "backend" and DEVICE_HEADER.match(target):
                found.append(f"{where}: only the backend may include '{target}'")
    return found


def shared_header_names(root):
    """{file name: its paths} for each header name that stands more than once in the folders under root."""
    paths = {}
    for folder in HEADER_FOLDERS:
        for path in sorted((root / folder).rglob("*.h")):
            paths.setdefault(path.name, []).append(path.relative_to(root).as_posix())
    return {name: found for name, found in paths.items() if len(found) > 1}


def guide_order(text):
    """The folders of the guide's table of layers, in the order written."""
    section = text.split("\n## Layers\n", 1)[1].split("\n## ", 1)[0]
    return re.findall(r"^\| `(\w+)/` \|", section, re.MULTILINE)


# A table of the build's form for the cases below, so that they hold whatever the build links.
FIXTURE = """platform:
base: platform
fight: base
menus: fight
older: base
backend: platform
app: menus older backend
"""


class Layers(unittest.TestCase):
    table = None  # The build's table, from the command line.

    def test_the_sources_include_only_lower_layers(self):
        self.assertEqual(violations(SOURCES, read_layers(self.table)), [])

    def test_the_guide_lists_every_layer_below_those_it_uses(self):
        allowed = read_layers(self.table)
        order = guide_order(GUIDE.read_text(encoding="utf-8"))
        self.assertEqual(sorted(order), sorted(allowed))
        for i, layer in enumerate(order):
            self.assertLessEqual(allowed[layer], set(order[:i]), f"{layer} stands above a layer that it uses")

    def test_a_layer_may_include_what_its_links_link(self):
        allowed = read_layers(FIXTURE)
        self.assertEqual(allowed["menus"], {"fight", "base", "platform"})
        self.assertEqual(allowed["app"], {"menus", "fight", "base", "platform", "older", "backend"})
        self.assertEqual(allowed["platform"], set())

    def test_an_upward_include_is_found(self):
        cases = [
            ("fight/hits/Tap.cpp", '#include "menus/windows/Revive.h"', "fight/hits/Tap.cpp:2: 'fight' may not"),
            ("older/Hud.h", '#include "fight/Fighters.h"', "older/Hud.h:2: 'older' may not"),
            ("backend/Gl.cpp", "#include <base/Ids.h>", "backend/Gl.cpp:2: 'backend' may not"),
            ("platform/ui/View.h", "  #  include <SDL.h>", "platform/ui/View.h:2: only the backend"),
            ("tools/Thing.h", '#include "platform/core/Ref.h"', "tools/Thing.h: the folder 'tools' is in no layer"),
            ("base/catalogues/Equipment.cpp", '#include "schema/RunningGame.h"', "Equipment.cpp:2: only "),
            ("fight/EntityLookups.h", '#include "schema/RunningGame.h"', "fight/EntityLookups.h:2: only "),
            ("app/Features.cpp", '#include "app/Application.h"', "app/Features.cpp:2: only "),
            ("base/startup/Boot.cpp", '#include "schema/ContextsKey.h"', "Boot.cpp:2: only "),
        ]
        for file, include, reason in cases:
            with self.subTest(file), tempfile.TemporaryDirectory() as folder:
                path = Path(folder, file)
                path.parent.mkdir(parents=True)
                path.write_text(f'#pragma once\n{include}\n#include "platform/core/Ref.h"\n')
                found = violations(Path(folder), read_layers(FIXTURE))
                self.assertEqual(len(found), 1, found)
                self.assertIn(reason, found[0])

    def test_lower_and_own_layers_and_devices_in_the_backend_pass(self):
        with tempfile.TemporaryDirectory() as folder:
            files = {
                "app/main.cpp": (
                    '#include "app/Application.h"\n#include "backend/Window.h"\n#include "menus/MenusTypes.h"\n'
                ),
                "backend/Window.cpp": "#include <SDL.h>\n#include <GLES3/gl3.h>\n",
                "menus/Shop.cpp": '#include "menus/Shop.h"\n#include "platform/core/Ref.h"\n#include <vector>\n',
                "platform/core/Ref.h": "#include <fmt/core.h>\n#include <glm/glm.hpp>\n",
                "base/wiring/Entries.cpp": '#include "schema/RunningGame.h"\n',
            }
            for file, text in files.items():
                Path(folder, file).parent.mkdir(parents=True, exist_ok=True)
                Path(folder, file).write_text(text)
            self.assertEqual(violations(Path(folder), read_layers(FIXTURE)), [])

    def test_no_two_headers_share_a_name(self):
        self.assertEqual(shared_header_names(ROOT), {})

    def test_a_header_name_that_stands_twice_is_found(self):
        with tempfile.TemporaryDirectory() as folder:
            for file in ("src/schema/Engine.h", "src/platform/scene/Engine.h", "tools/soak/Engine.cpp", "src/Run.h"):
                Path(folder, file).parent.mkdir(parents=True, exist_ok=True)
                Path(folder, file).write_text("#pragma once\n")
            expected = {"Engine.h": ["src/platform/scene/Engine.h", "src/schema/Engine.h"]}
            self.assertEqual(shared_header_names(Path(folder)), expected)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    Layers.table = Path(sys.argv[1]).read_text(encoding="utf-8")
    sys.exit(unittest.main(argv=sys.argv[:1] + sys.argv[2:]))
