"""A mistaken row of the interface's texts must stop the build and say which row, not ship a hole in a dictionary."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(__file__).resolve().parents[3] / "tools" / "generate_texts.py"


class MistakenRows(unittest.TestCase):
    def test_are_refused_with_a_reason(self):
        cases = [
            ("{key: '#A'}", "must be a list"),
            ("[{eng: 'A', ru: 'A', zh: 'A'}]", "row 1 has no key"),
            ("[{key: 'A', eng: 'A', ru: 'A', zh: 'A'}]", "row 1 (A): a key begins with '#'"),
            ("[{key: '#A', eng: 'A', ru: 'A', zh: 'A'}, {key: '#A', eng: 'B', ru: 'B', zh: 'B'}]", "row 2 (#A): the key comes twice"),
            ("[{key: '#A', eng: 'A', ru: 'A'}]", "row 1 (#A): a row has a text in each of eng, ru, zh"),
            ("[{key: '#A', eng: 'A', ru: '', zh: 'A'}]", "row 1 (#A): a row has a text"),
            ("[{key: '#A', setting: 'a_url'}]", "or a setting and a page"),
        ]
        for text, reason in cases:
            with self.subTest(reason), tempfile.TemporaryDirectory() as folder:
                source, output = Path(folder, "texts.libsonnet"), Path(folder, "out", "Rows.cpp")
                source.write_text(text)
                run = subprocess.run([sys.executable, GENERATOR, source, output], capture_output=True, text=True)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(reason, run.stderr)
                self.assertFalse(output.exists())

    def test_a_text_is_written_as_it_stands(self):
        with tempfile.TemporaryDirectory() as folder:
            source, output = Path(folder, "texts.libsonnet"), Path(folder, "Rows.cpp")
            source.write_text("""[{key: '#A', eng: 'say "hi"\\\\\\n', ru: 'Да', zh: '好'}]""")
            subprocess.run([sys.executable, GENERATOR, source, output], check=True)
            self.assertIn('{"#A", "say \\"hi\\"\\\\\\012", "Да", "好", "", ""}', output.read_text(encoding="utf-8"))


if __name__ == "__main__":
    unittest.main()
