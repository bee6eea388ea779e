"""The generator must stop at a mistaken declaration and say where it is, not write code that means something else."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(__file__).resolve().parents[2] / "tools" / "generate_entities.py"


class MistakenDeclarations(unittest.TestCase):
    def test_are_refused_with_a_reason(self):
        cases = [
            ("HpComponent", "bad.components:1: a [Context] line must come first"),
            ("[Game]\nHpComponent(float)", "bad.components:2: a field needs a type and a name"),
            ("[Game]\nHpComponent(float Value", "bad.components:2: expected ClassName"),
            ("[Game]\nHpComponent(float Value) uniqe", "bad.components:2: unknown attribute 'uniqe'"),
            ("[Game]\nHpComponent(float Value) key=Id", "bad.components:2: the key 'Id' is no field"),
            ("[Game]\nHpComponent\n[Cmd]\nHp", "Hp is declared twice"),
            ("[Game]\nHp self\nHpListener", "HpListener is declared twice"),
            ("[Game]\n" + "\n".join(f"Flag{i}" for i in range(257)), "more than 256 components"),
        ]
        for text, reason in cases:
            with self.subTest(reason), tempfile.TemporaryDirectory() as folder:
                source, output = Path(folder, "bad.components"), Path(folder, "out")
                source.write_text(text)
                run = subprocess.run([sys.executable, GENERATOR, output, source], capture_output=True, text=True)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(reason, run.stderr)
                self.assertFalse(output.exists())


class ComponentsMarkedLast(unittest.TestCase):
    def test_follow_every_other_with_their_listener_lists(self):
        with tempfile.TemporaryDirectory() as folder:
            source, output = Path(folder, "last.components"), Path(folder, "out")
            source.write_text("[Game]\nZed\nAlpha last any\nBeta any\n")
            subprocess.run([sys.executable, GENERATOR, output, source], check=True)
            lookups = Path(output, "Lookups.h").read_text()
            order = ["AnyBetaListener", "Beta", "Zed", "Alpha", "AnyAlphaListener"]
            for index, name in enumerate(order):
                self.assertIn(f"static constexpr int {name} = {index};", lookups)


if __name__ == "__main__":
    unittest.main()
