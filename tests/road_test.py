"""The running game is reached through one accessor, RunningGame() in src/schema/RunningGame.h, and only where the
engine calls into the game; everything below takes the game as a parameter, so that a game of its own beside the
running one (a benchmark's, a tool's, a test's) is the only game that its code touches.

This test fails on any use of the two older roads to the game, the shared root and the shared registry, anywhere; and on
a use of the accessor in the game's code (src/) anywhere but at an entry. Tests, tools and benchmarks stand outside the
game and look into the one they run, so they may read it where they like. The entries, each a place that the engine or
content calls with no game in hand:

- a behaviour's life-cycle calls (ENGINE_CALLS), which the engine makes on every behaviour of a scene;
- a handler: a method named On... (a button, a pointer, an advertisement's answer, a kit's call), Handle (an entity's
  event, which its listener hears without the game), or a method handed over by address, which the engine or content
  calls later (`&Shop_MBeh::Ad_Fail`, `types.Operation("GoToLevel", &LevelGenObj::GoToLevel)`);
- a command's entry: the game commands' wrapper `CfCmd_Game_Base::Run()`, which reads the game once and hands it to
  the command; a command that needs the game derives from it instead of reading the game itself;
- a provider's entry (PROVIDER_CALLS): what a designer-wired field asks of a provider, which takes no arguments;
- a member bound when its object is made (`Contexts& _contexts = RunningGame();`), for a behaviour that is also a
  service and keeps its game for its life.

A lambda counts as part of the function it is written in: the callbacks that a behaviour hands to the engine run on the
same entry. The scan reads the sources with their comments, strings and preprocessor lines blanked, and follows their
braces; it is no compiler, and the small fixtures below show what it tells apart.
"""

import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
FOLDERS = ("src", "tests", "tools", "bench")
GAME_FOLDER = "src"

# The accessor's own files, the one place where an older road could stand if the accessor were built on it.
ACCESSOR = {"src/schema/RunningGame.h", "src/schema/RunningGame.cpp"}

OLDER_ROAD = re.compile(r"\bsharedInstance\(\)|(?<![\w.>:])services\(\)")
USE = re.compile(r"\bRunningGame\(\)")

# What the engine calls on every behaviour of a scene.
ENGINE_CALLS = {
    "OnCreate", "OnEnable", "OnStart", "OnDisable", "OnDestroy", "OnPause", "OnQuit", "OnPhase",
    "FixedUpdate", "Update", "LateUpdate",
}
# What a designer-wired field asks of a provider: a value, or a text filled in for the language shown.
PROVIDER_CALLS = {"Get", "StringFormat"}
HANDLER = re.compile(r"On[A-Z_]\w*|Handle")
COMMAND_ENTRY = "CfCmd_Game_Base::Run"

BLANKED = re.compile(
    r"//[^\n]*|/\*.*?\*/|R\"(\w*)\(.*?\)\1\"|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'|^[ \t]*#[^\n]*", re.S | re.M
)
FIELDS = re.compile(r"\bFIELDS\s*\(")
CONTROL = {"if", "for", "while", "switch", "catch", "else", "do", "try"}
LAMBDA = re.compile(r"\[[^\[\]]*\]\s*(\([^()]*\))?\s*(mutable\s*)?(noexcept\s*)?(->[^{]*)?$")
CLASS = re.compile(r"\b(?:class|struct|union)\s+(\w+)(?![^:]*>)")
FUNCTION = re.compile(r"((?:\w+::)*~?\w+)\s*\(")
SIGNATURE_END = re.compile(r"\)(\s*(const|override|final|noexcept))*\s*(->[\w:<>&*\s]+)?$")
MEMBER = re.compile(r"^(?:(?:public|protected|private)\s*:)?[\w:<>,\s]*&\s*\w+\s*=\s*$")
BY_ADDRESS = re.compile(r"(?<!&)&\s*((?:\w+::)*[A-Z]\w*)\b(?!\s*[(:&])")


def blank(text):
    """The text with comments, literals, preprocessor lines and the field lists turned to spaces, so that lines and
    offsets stay and what is left is declarations and code."""
    text = BLANKED.sub(lambda match: re.sub(r"[^\n]", " ", match.group(0)), text)
    while match := FIELDS.search(text):
        depth, end = 0, match.end() - 1
        while True:
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            end += 1
            if depth == 0:
                break
        text = text[: match.start()] + re.sub(r"[^\n]", " ", text[match.start() : end]) + text[end:]
    return text


def block_kind(header):
    """('class', name), ('function', its name as written), ('lambda', ''), ('namespace', '') or ('other', '') for the
    text that opens a brace."""
    if re.search(r"\bnamespace\b|\bextern\b", header):
        return "namespace", ""
    if LAMBDA.search(header):
        return "lambda", ""
    function = FUNCTION.search(header)
    words = re.findall(r"\w+", header)
    if words and words[-1] in CONTROL or function and function.group(1) in CONTROL:
        return "other", ""
    if "(" not in header and (found := CLASS.findall(header)):
        return "class", found[-1]
    if function and SIGNATURE_END.search(header) and not re.search(r"=\s*$|\breturn\b", header[: function.start()]):
        return "function", function.group(1)
    return "other", ""


def scan(text, pattern):
    """Yields (match, the blocks around it from the outside in, the statement up to it) for each match of the pattern
    in blanked text."""
    stack, start, index = [], 0, 0
    while index < len(text):
        char = text[index]
        if char in "{};":
            if char == "{":
                stack.append(block_kind(" ".join(text[start:index].split())))
            elif char == "}":
                stack = stack[:-1]
            start = index + 1
        elif match := pattern.match(text, index):
            yield match, list(stack), " ".join(text[start:index].split())
            index = match.end()
            continue
        index += 1


def qualified(blocks):
    """'Class::Method' for the innermost function among the blocks, with its class when it is written inside one."""
    names = [name for kind, name in blocks if kind == "function"]
    if not names:
        return None
    classes = [name for kind, name in blocks if kind == "class"]
    return names[-1] if "::" in names[-1] or not classes else f"{classes[-1]}::{names[-1]}"


def last_two(name):
    return "::".join(name.split("::")[-2:])


def handed_over(texts):
    """Every 'Class::Method' whose address the sources hand over; an unqualified one belongs to the class around it."""
    found = set()
    for text in texts:
        for match, blocks, _ in scan(text, BY_ADDRESS):
            name = match.group(1)
            if "::" not in name and (around := qualified(blocks)):
                name = "::".join(around.split("::")[:-1] + [name])
            found.add(last_two(name))
    return found


def is_entry(blocks, statement, addressed):
    """Whether a use in these blocks, in the statement that leads up to it, stands where the engine calls in."""
    name = qualified(blocks)
    if name is None:
        inner = [kind for kind, _ in blocks if kind != "other"]
        return bool(inner) and inner[-1] == "class" and bool(MEMBER.match(statement))
    method = name.split("::")[-1]
    return (
        method in ENGINE_CALLS
        or method in PROVIDER_CALLS
        or bool(HANDLER.fullmatch(method))
        or last_two(name) in (COMMAND_ENTRY, *addressed)
    )


def sources(root, folders):
    """(relative name, text) of each C++ file under the given folders of root."""
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                yield path.relative_to(root).as_posix(), path.read_text(encoding="utf-8")


def uses(root, exempt):
    """Lists 'file:line' for each use of an older road in the tree under root, outside the exempt files."""
    found = []
    for name, text in sources(root, FOLDERS):
        if name in exempt:
            continue
        for match in OLDER_ROAD.finditer(text):
            found.append(f"{name}:{text.count(chr(10), 0, match.start()) + 1}: {match.group(0)}")
    return found


def reads_below_an_entry(root, exempt):
    """Lists 'file:line: function' for each use of the accessor in the game's code that is not at an entry."""
    texts = {name: blank(text) for name, text in sources(root, (GAME_FOLDER,)) if name not in exempt}
    addressed = handed_over(texts.values())
    found = []
    for name, text in texts.items():
        for match, blocks, statement in scan(text, USE):
            if not is_entry(blocks, statement, addressed):
                line = text.count("\n", 0, match.start()) + 1
                found.append(f"{name}:{line}: {qualified(blocks) or 'outside a function'}")
    return found


def tree(folder, files):
    """Writes the files, {name: text}, under folder."""
    for file, text in files.items():
        Path(folder, file).parent.mkdir(parents=True, exist_ok=True)
        Path(folder, file).write_text(text)
    return Path(folder)


class OneRoad(unittest.TestCase):
    def test_the_game_is_reached_only_through_the_accessor(self):
        self.assertEqual(uses(ROOT, ACCESSOR), [])

    def test_the_running_game_is_read_only_where_the_engine_calls_in(self):
        self.assertEqual(reads_below_an_entry(ROOT, ACCESSOR), [])

    def test_a_use_of_an_older_road_is_found(self):
        cases = {
            "src/menus/Shop.cpp": ("void Buy() { Contexts::sharedInstance().game.Reset(); }\n", 1),
            "tests/play/ShopTest.cpp": ("int x;\nauto& s = services();\n", 2),
            "tools/soak/ProgressCurve.h": ("inline auto& c = Contexts::sharedInstance();\n", 1),
        }
        for file, (text, line) in cases.items():
            with self.subTest(file), tempfile.TemporaryDirectory() as folder:
                found = uses(tree(folder, {file: text}), set())
                self.assertEqual([use.split(": ")[0] for use in found], [f"{file}:{line}"])

    def test_other_members_and_the_accessor_pass(self):
        with tempfile.TemporaryDirectory() as folder:
            text = "Contexts& c = RunningGame();\nc.Services.Config;\nregistry.services();\nfoo->services();\n"
            self.assertEqual(uses(tree(folder, {"src/base/Thing.cpp": text}), set()), [])

    def test_a_read_below_an_entry_is_found(self):
        cases = {
            "a helper of a catalogue": "void Equip::Replace(GameEntity& e) {\n  e.Set(RunningGame().Config);\n}",
            "a command that reads the game itself": (
                "struct CfCmd_Coins : CfCmd_Base {\n  Ref<Mover> _mover;\n  FIELDS(_mover)\n"
                "  void Run() override { _mover->Begin(RunningGame()); }\n};"
            ),
            "a lambda in a helper": "void Shop::Refresh() {\n  Each([this] { Show(RunningGame()); });\n}",
            "a loop in a helper": "bool T::HasToFold() {\n  for (int i : is) {\n    if (RunningGame().x) {}\n  }\n}",
            "a free function": "namespace {\nint Count() {\n  return RunningGame().count;\n}\n}",
            "a static at file scope": "namespace {\nContexts& game =\n  RunningGame();\n}",
            "a method whose address only another class hands over": (
                "void A::OnCreate() { Add(&B::Spin); }\nvoid A::Spin() {\n  Go(RunningGame());\n}"
            ),
        }
        for case, text in cases.items():
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                found = reads_below_an_entry(tree(folder, {"src/base/Thing.cpp": text}), set())
                line = next(i for i, row in enumerate(text.splitlines(), 1) if "RunningGame()" in row)
                self.assertEqual([use.split(": ")[0] for use in found], [f"src/base/Thing.cpp:{line}"])

    def test_each_kind_of_entry_passes(self):
        cases = {
            "a life-cycle call": "void Shop_MBeh::OnEnable() {\n  Refresh(RunningGame());\n}",
            "an inline life-cycle call": (
                "class Bar : public Behaviour {\n  void Update() override { Go(RunningGame()); }\n};"
            ),
            "a handler": "void Revive::OnAdFailed() { After(RunningGame()); }",
            "an event's listener": (
                "struct R : Listening<Tag> {\n  void Handle(GameEntity& e) override { Run(RunningGame(), e); }\n};"
            ),
            "a method handed over by address": (
                "void Shop::OnButtonAd() { Show(this, &Shop::Ad_Fail); }\n"
                "void Shop::Ad_Fail() { Unblock(RunningGame()); }"
            ),
            "an operation that content calls": (
                'void Register(T& types) { types.Operation("Go", &LevelGen::GoToLevel); }\n'
                "void LevelGen::GoToLevel() const { GoTo(RunningGame(), _levelI); }"
            ),
            "a method handed over by address inside its class": (
                "void Window::OnCreate() { _ok->onClick.Add(this, &Accept); }\n"
                "void Window::Accept() { Go(RunningGame()); }"
            ),
            "the commands' wrapper": "void CfCmd_Game_Base::Run() { Run(RunningGame()); }",
            "a provider": (
                "struct Coins : Behaviour, IProvider<int> {\n  int Get() override { return Of(RunningGame()); }\n};"
            ),
            "a member bound when made": (
                "class PowerBar : public Behaviour {\nprivate:\n  Contexts& _contexts = RunningGame();\n};"
            ),
            "a lambda in a life-cycle call": "void Boss::OnStepI() {\n  Then([this] { Strike(RunningGame()); });\n}",
            "a comment or a text": '// RunningGame() is read at the top.\nvoid F() { Log("RunningGame()"); }',
        }
        for case, text in cases.items():
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                self.assertEqual(reads_below_an_entry(tree(folder, {"src/base/Thing.cpp": text}), set()), [])

    def test_tests_and_tools_may_read_the_game_they_run(self):
        with tempfile.TemporaryDirectory() as folder:
            files = {"tools/driver/State.cpp": "State Read() { return Of(RunningGame()); }"}
            self.assertEqual(reads_below_an_entry(tree(folder, files), set()), [])


if __name__ == "__main__":
    sys.exit(unittest.main())
