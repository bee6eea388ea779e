"""Each folder of src/ may include only the folders above it in the layer table of docs/architecture.md.

The libraries' link lines let an upward include compile as long as the headers it reaches need nothing that is not
linked, so the rule is checked here, on the sources themselves.
"""

import re
import sys
import tempfile
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "src"

# What each folder may include besides itself, as the layer table states it.
ALLOWED = {
    "platform": set(),
    "ecs": {"platform"},
    "game": {"platform", "ecs"},
    "fight": {"platform", "ecs", "game"},
    "commands": {"platform", "ecs", "game", "fight"},
    "menus": {"platform", "ecs", "game", "fight", "commands"},
    "legacy": {"platform", "ecs", "game"},
    "backend": {"platform"},
    "app": {"platform", "ecs", "game", "fight", "commands", "menus", "legacy", "backend"},
}

# Headers of devices and windowing, which also define names such as None and Success; only the backend may see them.
DEVICE_HEADER = re.compile(r"(SDL|GLES\d*|GL|EGL|AL|X11|curl|freetype|ft2build|stb)\b")

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)


def violations(root):
    """Lists 'file:line: reason' for every include in the tree under root that breaks the layer rule."""
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(root).parts[0]
        if folder not in ALLOWED:
            if len(path.relative_to(root).parts) > 1:
                found.append(f"{path.relative_to(root)}: the folder '{folder}' is in no layer")
            continue
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            line = text.count("\n", 0, match.start()) + 1
            where = f"{path.relative_to(root)}:{line}"
            first = target.split("/")[0]
            if first in ALLOWED and first != folder and first not in ALLOWED[folder]:
                found.append(f"{where}: '{folder}' may not include '{target}'")
            elif folder != "backend" and DEVICE_HEADER.match(target):
                found.append(f"{where}: only the backend may include '{target}'")
    return found


class Layers(unittest.TestCase):
    def test_the_sources_include_only_lower_layers(self):
        self.assertEqual(violations(SOURCES), [])

    def test_an_upward_include_is_found(self):
        cases = [
            ("fight/hits/Tap.cpp", '#include "menus/windows/Revive.h"', "fight/hits/Tap.cpp:2: 'fight' may not"),
            ("legacy/Hud.h", '#include "fight/Fighters.h"', "legacy/Hud.h:2: 'legacy' may not"),
            ("backend/Gl.cpp", "#include <game/Ids.h>", "backend/Gl.cpp:2: 'backend' may not"),
            ("platform/ui/View.h", "  #  include <SDL.h>", "platform/ui/View.h:2: only the backend"),
            ("tools/Thing.h", '#include "platform/core/Ref.h"', "tools/Thing.h: the folder 'tools' is in no layer"),
        ]
        for file, include, reason in cases:
            with self.subTest(file), tempfile.TemporaryDirectory() as folder:
                path = Path(folder, file)
                path.parent.mkdir(parents=True)
                path.write_text(f'#pragma once\n{include}\n#include "platform/core/Ref.h"\n')
                found = violations(Path(folder))
                self.assertEqual(len(found), 1, found)
                self.assertIn(reason, found[0])

    def test_lower_and_own_layers_and_devices_in_the_backend_pass(self):
        with tempfile.TemporaryDirectory() as folder:
            files = {
                "app/main.cpp": '#include "backend/Window.h"\n#include "menus/MenusTypes.h"\n',
                "backend/Window.cpp": "#include <SDL.h>\n#include <GLES3/gl3.h>\n",
                "menus/Shop.cpp": '#include "menus/Shop.h"\n#include "commands/Run.h"\n#include <vector>\n',
                "platform/core/Ref.h": "#include <fmt/core.h>\n#include <glm/glm.hpp>\n",
            }
            for file, text in files.items():
                Path(folder, file).parent.mkdir(parents=True, exist_ok=True)
                Path(folder, file).write_text(text)
            self.assertEqual(violations(Path(folder)), [])


if __name__ == "__main__":
    sys.exit(unittest.main())
