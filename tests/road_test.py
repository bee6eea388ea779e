"""The running game is reached only where the engine or content calls into the game: a game behaviour, a game asset or
the game commands' wrapper reads it as a protected member of its base (src/base/wiring/Entries.h), and everything
below takes the game as a parameter. So a game of its own beside the running one (a benchmark's, a tool's, a test's)
is the only game that its code touches.

The compiler keeps that road; this test shows that it does. It plants ways of reaching the game, and of making a
second one, into a copy of a real game file, compiles each with the build's own command (usage: road_test.py
BUILD_FOLDER), and expects the refusal that it names: a helper, a struct that is no entry or a static method cannot
reach the game at all, and no code of the game can make one, copy one or move one. The layers test refuses the
accessor's header anywhere but where the bases are defined, and the key that a game is made with anywhere but in the
running game's slot, which makes the one game of src/, and beside the constructor that takes it.

What a compiler cannot see stays a check of the sources: no older road to the game (the shared root and registry).
"""

import json
import re
import shlex
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
FOLDERS = ("src", "tests", "tools", "bench")

OLDER_ROAD = re.compile(r"\bsharedInstance\(\)|(?<![\w.>:])services\(\)")
COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)

# The game file that the forms are planted in, and where: after its includes, at file scope.
HOST = "src/base/catalogues/Equipment.cpp"

# A macro, a pointer and the rest, each written as a newcomer would write it below an entry point; and what says no.
NO_GAME = "read only by a game behaviour"
NO_OBJECT = "without object"
NO_SECOND_GAME = "A game is made only where the running game is kept"
DELETED = "use of deleted function"
REFUSED = {
    "a free helper": ("Contexts& Game() { return RunningGame(); }", NO_GAME),
    "a space before the brackets": ("Contexts& Game() { return RunningGame (); }", NO_GAME),
    "a line break before the brackets": ("Contexts& Game() {\n    return RunningGame\n        ();\n}", NO_GAME),
    "a qualified name": ("Contexts& Game() { return ::RunningGame(); }", NO_GAME),
    "a macro": ("#define GAME RunningGame()\nContexts& Game() { return GAME; }", NO_GAME),
    "a pointer to the function": (
        "Contexts& (*const kGame)() = &RunningGame;\nContexts& Game() { return kGame(); }",
        NO_GAME,
    ),
    "a pointer deduced": ("auto kGame = &RunningGame;", "RunningGame"),
    "a free helper named Update": ("void Update() { (void)RunningGame(); }", NO_GAME),
    "a free helper named Get": ("Contexts& Get() { return RunningGame(); }", NO_GAME),
    "a free helper named OnChange": ("void OnChange(int) { (void)RunningGame(); }", NO_GAME),
    "a lambda in a helper": ("void Each() { [] { (void)RunningGame(); }(); }", NO_GAME),
    "OnSomething on a struct that is no behaviour": (
        "struct Helper {\n    void OnSomething() { (void)RunningGame(); }\n};",
        NO_GAME,
    ),
    "Handle on a struct that is no behaviour": (
        "struct Helper {\n    void Handle(GameEntity&) { (void)RunningGame(); }\n};",
        NO_GAME,
    ),
    "a member bound in a struct that is no behaviour": (
        "struct Helper {\n    Contexts& game = RunningGame();\n};\nHelper kHelper;",
        NO_GAME,
    ),
    "a static method whose address is taken": (
        "struct Helper {\n    static void Go() { (void)RunningGame(); }\n};\nvoid (*const kGo)() = &Helper::Go;",
        NO_GAME,
    ),
    "a static method of a game behaviour": (
        "struct Helper_MBeh : GameBehaviour {\n    static void Go() { (void)RunningGame(); }\n};",
        NO_OBJECT,
    ),
    "a struct nested in a game behaviour": (
        "struct Helper_MBeh : GameBehaviour {\n    struct Inner {\n        void OnGo() { (void)RunningGame(); }\n"
        "    };\n};",
        NO_OBJECT,
    ),
    "a method of an asset that is no game asset": (
        "struct Prices_SObj : Asset {\n    void OnLoaded() override { (void)RunningGame(); }\n};",
        NO_GAME,
    ),
    "another behaviour's member": (
        "struct Helper_MBeh : GameBehaviour {\n    static void Go(GameBehaviour& other) {\n"
        "        (void)other.RunningGame();\n    }\n};",
        "protected",
    ),
    "a free helper handed a behaviour": (
        "void Go(GameBehaviour& behaviour) { (void)behaviour.RunningGame(); }",
        "protected",
    ),
    "the accessor's class": (
        "Contexts& Game() { return RunningGameAccess::Get(); }",
        "private",
    ),
    # A second game, made as a newcomer would make one for a helper's own use.
    "a game made with braces": ("auto game = Contexts{};", NO_SECOND_GAME),
    "a local game": ("void Play() { Contexts game; }", NO_SECOND_GAME),
    "a static game": ("static Contexts kGame;", NO_SECOND_GAME),
    "a vector of games": ("#include <vector>\nvoid Play() { std::vector<Contexts> games(2); }", NO_SECOND_GAME),
    "a game put in a vector": (
        "#include <vector>\nvoid Play(std::vector<Contexts>& games) { games.emplace_back(); }",
        NO_SECOND_GAME,
    ),
    "a deque of games": ("#include <deque>\nvoid Play() { std::deque<Contexts> games(1); }", NO_SECOND_GAME),
    "an array of games": ("Contexts games[2];", NO_SECOND_GAME),
    "a per-run game": (
        '#include "platform/core/PerRun.h"\nContexts& Game() { return PerRun<Contexts>(); }',
        NO_SECOND_GAME,
    ),
    "a per-run game under an alias": (
        '#include "platform/core/PerRun.h"\nusing G = Contexts;\nContexts& Game() { return PerRun<G>(); }',
        NO_SECOND_GAME,
    ),
    "a game made with new": ("Contexts* Game() { return new Contexts(); }", NO_SECOND_GAME),
    "a game made by a helper": ("#include <memory>\nauto kGame = std::make_unique<Contexts>();", NO_SECOND_GAME),
    "an optional game": (
        "#include <optional>\nvoid Play() {\n    std::optional<Contexts> game;\n    game.emplace();\n}",
        NO_SECOND_GAME,
    ),
    "a game as a member of a behaviour that is made": (
        "struct Shop_MBeh : GameBehaviour {\nprivate:\n    Contexts _game{};\n};\nvoid Play() { Shop_MBeh shop; }",
        NO_SECOND_GAME,
    ),
    "a game of a class of its own": ("struct MyGame : Contexts {};\nvoid Play() { MyGame game; }", NO_SECOND_GAME),
    "a game made with an empty key": ("void Play() { Contexts game{{}}; }", "incomplete type"),
    # A copy of the game, which would be a second game too.
    "a copy made from the game handed down": (
        "void Play(Contexts& contexts) { Contexts copy(contexts); }",
        NO_SECOND_GAME,
    ),
    "a copy captured by a lambda": ("void Play(Contexts& contexts) { [contexts] {}(); }", NO_SECOND_GAME),
    "a copy returned": ("Contexts Copy(Contexts& contexts) { return contexts; }", DELETED),
    "a copy handed to a parameter": (
        "void Go(Contexts game);\nvoid Play(const Contexts& contexts) { Go(contexts); }",
        DELETED,
    ),
    "a game moved": (
        "#include <utility>\nvoid Play(Contexts& contexts) { Contexts kept{std::move(contexts)}; }",
        DELETED,
    ),
    "a game assigned": ("void Play(Contexts& game, Contexts& other) { game = other; }", DELETED),
}

# The entries themselves, which must go on compiling.
ACCEPTED = {
    "a behaviour's life-cycle call, its lambda and a member bound when it is made": (
        "struct Shop_MBeh : GameBehaviour {\n    void OnEnable() override { Each([this] { (void)RunningGame(); }); }\n"
        "    template <class F> void Each(F f) { f(); }\n\nprivate:\n    Contexts& _contexts = RunningGame();\n};"
    ),
    "a game asset's operation": "struct Level_SObj : GameAsset {\n    void GoTo() const { (void)RunningGame(); }\n};",
    "a game command": (
        '#include "base/wiring/Commands.h"\n'
        "struct CfCmd_Count : CfCmd_Game_Base {\n    void Run(Contexts& contexts) override { (void)contexts; }\n};"
    ),
    "a helper handed the game": "Contexts& Game(Contexts& contexts) { return contexts; }",
}


def uses(root, pattern, folders):
    """Lists 'file:line: match' for each match of the pattern, outside comments, in the C++ files of the folders."""
    found = []
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            name = path.relative_to(root).as_posix()
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            text = COMMENTS.sub(lambda match: re.sub(r"[^\n]", " ", match.group(0)), path.read_text(encoding="utf-8"))
            for match in pattern.finditer(text):
                found.append(f"{name}:{text.count(chr(10), 0, match.start()) + 1}: {match.group(0).strip()}")
    return found


def tree(folder, files):
    """Writes the files, {name: text}, under folder."""
    for file, text in files.items():
        Path(folder, file).parent.mkdir(parents=True, exist_ok=True)
        Path(folder, file).write_text(text)
    return Path(folder)


def compile_command(build):
    """The build's command for a file of the base layer, as a list that checks the syntax of a file put at its end."""
    entries = json.loads((Path(build) / "compile_commands.json").read_text())
    entry = next(entry for entry in entries if "arvend_base.dir" in entry["command"])
    words, command, skip = shlex.split(entry["command"]), [], False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-c", "-MF", "-MT"):
            skip = True
        elif word not in ("-MD", "-Winvalid-pch"):
            command.append(word)
    # Without the file of the precompiled header its text is read; either way the code is the same.
    return command + ["-fsyntax-only", "-fdiagnostics-plain-output"]


def planted(form):
    """The host file with the form after its includes, and the accessor's header among them as a newcomer would add
    it; the bases of the entries too where the form names them."""
    text = (ROOT / HOST).read_text(encoding="utf-8")
    includes = list(re.finditer(r"^#include [^\n]*\n", text, re.M))
    added = '#include "schema/RunningGame.h"\n'
    if re.search(r"\bGame(Behaviour|Asset)\b", form):
        added += '#include "base/wiring/Entries.h"\n'
    at = includes[-1].end()
    return text[:at] + added + "\n" + form + "\n" + text[at:]


def compiles(command, form):
    """(whether it compiled, the compiler's errors) for the host file with the form planted in it."""
    with tempfile.TemporaryDirectory() as folder:
        # Beside the host, so that its own header is found as it is in the tree.
        source = Path(folder, "Equipment.cpp")
        source.write_text(planted(form))
        result = subprocess.run(command + [str(source)], capture_output=True, text=True, cwd=ROOT)
        errors = "\n".join(line for line in result.stderr.splitlines() if "error" in line)
        return result.returncode == 0, errors


class OneRoad(unittest.TestCase):
    build = None  # The build folder, from the command line.

    @classmethod
    def setUpClass(cls):
        cls.command = compile_command(cls.build)
        forms = {**{case: form for case, (form, _) in REFUSED.items()}, **ACCEPTED}
        with ThreadPoolExecutor(3) as pool:
            cls.results = dict(zip(forms, pool.map(lambda form: compiles(cls.command, form), forms.values())))

    def test_the_compiler_refuses_the_game_below_an_entry(self):
        for case, (_, refusal) in REFUSED.items():
            with self.subTest(case):
                compiled, errors = self.results[case]
                self.assertFalse(compiled, "compiled")
                self.assertIn(refusal, errors)

    def test_the_entries_and_a_helper_handed_the_game_compile(self):
        for case in ACCEPTED:
            with self.subTest(case):
                compiled, errors = self.results[case]
                self.assertTrue(compiled, errors)

    def test_the_game_is_reached_only_through_the_accessor(self):
        self.assertEqual(uses(ROOT, OLDER_ROAD, FOLDERS), [])

    def test_a_use_of_an_older_road_is_found(self):
        cases = {
            "src/menus/Shop.cpp": ("void Buy() { Contexts::sharedInstance().game.Reset(); }\n", 1),
            "tests/play/ShopTest.cpp": ("int x;\nauto& s = services();\n", 2),
            "tools/soak/ProgressCurve.h": ("inline auto& c = Contexts::sharedInstance();\n", 1),
        }
        for file, (text, line) in cases.items():
            with self.subTest(file), tempfile.TemporaryDirectory() as folder:
                found = uses(tree(folder, {file: text}), OLDER_ROAD, FOLDERS)
                self.assertEqual([use.split(": ")[0] for use in found], [f"{file}:{line}"])

    def test_the_game_handed_down_and_other_members_pass(self):
        text = (
            "void Run(Contexts& contexts, Contexts* other, const Contexts& c);\nContexts& c = RunningGame();\n"
            "c.Services.Config;\nregistry.services();\nfoo->services();\n// No more Contexts::sharedInstance()\n"
        )
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(uses(tree(folder, {"src/base/Thing.cpp": text}), OLDER_ROAD, FOLDERS), [])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    OneRoad.build = sys.argv[1]
    sys.exit(unittest.main(argv=sys.argv[:1] + sys.argv[2:]))
