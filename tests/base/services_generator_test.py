"""The service generator must stop at a mistaken line and say where it is, not write a service that means something
else; and what it writes must keep each line's meaning."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(__file__).resolve().parents[2] / "tools" / "generate_services.py"


def generate(name, text, count):
    folder = tempfile.TemporaryDirectory()
    source = Path(folder.name, name)
    source.write_text(text)
    outputs = [Path(folder.name, "out", f"{i}.h") for i in range(count)]
    run = subprocess.run([sys.executable, GENERATOR, source, *outputs], capture_output=True, text=True)
    return folder, run, outputs


class MistakenLines(unittest.TestCase):
    def test_are_refused_with_a_reason(self):
        cases = [
            ("a.tuning", "float", "a.tuning:1: expected [service|getter[=Name]] type _name"),
            ("a.tuning", "servce float _a = 1", "a.tuning:1: expected"),
            ("a.tuning", "float _a = 1\nservice int _a = 2", "_a is declared twice"),
            ("a.tuning", "service float _a\nservice=A int _b", "A is declared twice"),
            ("a.commands", "Hit(float value) Hit_ValueComponent(amount)", "a.commands:1: 'amount' is no parameter"),
            ("a.commands", "Hit(value) HitComponent", "a.commands:1: a parameter needs a type and a name"),
            ("a.commands", "GameOver_Check", "a.commands:1: GameOver_Check issues no component"),
            ("a.commands", "Win by_hand WinComponent", "a.commands:1: a command written by hand lists nothing else"),
            ("a.commands", "Win WinComponent\nWin WinComponent", "the command Win is declared twice"),
            ("a.lists", "Win", "no kind of declaration ends in '.lists'"),
        ]
        for name, text, reason in cases:
            with self.subTest(reason):
                folder, run, outputs = generate(name, text, 3 if name.endswith(".commands") else 2)
                with folder:
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn(reason, run.stderr)
                    self.assertFalse(any(output.exists() for output in outputs))


class WrittenServices(unittest.TestCase):
    def test_a_tuning_line_gives_its_field_and_the_getter_that_it_asks_for(self):
        folder, run, (interface, tuning) = generate(
            "a.tuning",
            "# Heading\nservice float _enemy_Dist = 250  # To the next one.\n"
            "service=Speed_RealSec float _speed{1}\ngetter std::vector<int> _mults{2, 3}\nint _hidden = 4\n",
            2,
        )
        with folder:
            self.assertEqual(run.returncode, 0, run.stderr)
            interface, tuning = interface.read_text(), tuning.read_text()
            for line in ["virtual float Enemy_Dist() const = 0;", "virtual float Speed_RealSec() const = 0;"]:
                self.assertIn(line, interface)
            for name in ["Mults", "Hidden"]:
                self.assertNotIn(name, interface)
            for line in [
                "    // Heading\n    float _enemy_Dist = 250;  // To the next one.",
                "float _speed{1};",
                "FIELDS(_enemy_Dist, _speed, _mults, _hidden)",
                "float Enemy_Dist() const override { return _enemy_Dist; }",
                "float Speed_RealSec() const override { return _speed; }",
                "const std::vector<int>& Mults() const { return _mults; }",
            ]:
                self.assertIn(line, tuning)
            self.assertNotIn("Hidden()", tuning)

    def test_a_command_line_gives_its_operation_and_a_body_unless_written_by_hand(self):
        folder, run, (interface, header, source) = generate(
            "a.commands",
            "Hit(float value, int giver, int taker)  HitComponent() Hit_GiverTakerComponent(giver, taker)\n"
            "GameWin_End  GameWin_EndComponent clears=GameWin_Running\n"
            "NoMoney(int amount)  by_hand  # Plays a sound first.\n"
            "StartPlayer  StartPlayerComponent not_in_interface\n",
            3,
        )
        with folder:
            self.assertEqual(run.returncode, 0, run.stderr)
            interface, header, source = interface.read_text(), header.read_text(), source.read_text()
            self.assertIn("virtual CmdEntity& Hit(Contexts& contexts, float value, int giver, int taker) = 0;", interface)
            self.assertIn("// Plays a sound first.\n    virtual CmdEntity& NoMoney(Contexts& contexts, int amount) = 0;", interface)
            self.assertNotIn("StartPlayer", interface)
            self.assertIn("CmdEntity& NoMoney(Contexts& contexts, int amount) override;", header)
            self.assertIn("CmdEntity& StartPlayer(Contexts& contexts);", header)
            self.assertIn("return Issue(contexts.cmd, ::HitComponent{}, ::Hit_GiverTakerComponent{giver, taker});", source)
            self.assertIn(
                "contexts.gameState.isGameWin_Running(false);\n    return Issue(contexts.cmd, ::GameWin_EndComponent{});",
                source,
            )
            self.assertNotIn("NoMoney", source)

    def test_each_part_alone_is_written_as_in_the_whole(self):
        cases = [
            ("a.tuning", "include <x.h>\nservice float _a = 1\ngetter int _b = 2\n", ["I.h"], ["T.h"]),
            ("a.commands", "Win  WinComponent\nLose  by_hand\n", ["I.h"], ["C.h", "C.cpp"]),
        ]
        for name, text, interface, implementation in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                source = Path(folder, name)
                source.write_text(text)

                def run(where, only, files):
                    # Under folders of the build's shape, so that the source includes its header by the same path.
                    paths = [Path(folder, where, "lib", "generated", file) for file in files]
                    options = ["--only", only] if only else []
                    ran = subprocess.run([sys.executable, GENERATOR, *options, source, *paths], capture_output=True)
                    self.assertEqual(ran.returncode, 0, ran.stderr)
                    return [path.read_text() for path in paths]

                whole = run("whole", None, interface + implementation)
                parts = run("parts", "interface", interface) + run("parts", "class", implementation)
                self.assertEqual(parts, whole)


if __name__ == "__main__":
    unittest.main()
