#!/usr/bin/env python3
"""Compile every .jsonnet file of a folder to the .json file of the same relative path.

Only files whose text or imports have changed are compiled again; outputs without a source are removed.
"""
import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from functools import cache
from pathlib import Path

IMPORT = re.compile(r"""\bimport(?:str)?\s+['"]([^'"]+)['"]""")


@cache
def read(path, library):
    """A file's text, and the files that it imports."""
    text = path.read_text(encoding="utf-8")
    places = ([folder / name for folder in (path.parent, library)] for name in IMPORT.findall(text))
    found = (next((p.resolve() for p in candidates if p.is_file()), None) for candidates in places)
    return text, [p for p in found if p]


def fingerprint(source, library):
    files = [source]
    for file in files:
        files += [p for p in dict.fromkeys(read(file, library)[1]) if p not in files]
    return hashlib.sha256("\0".join(read(file, library)[0] for file in files).encode()).hexdigest()


def compile_file(source, target, library):
    """The compiler's complaint, or None."""
    result = subprocess.run(["jsonnet", "-J", library, source], capture_output=True, encoding="utf-8")
    if result.returncode != 0:
        return result.stderr or f"jsonnet failed on {source}"
    target.parent.mkdir(parents=True, exist_ok=True)
    # Seven digits are all that a float field keeps.
    value = json.loads(result.stdout, parse_float=lambda text: float(f"{float(text):.7g}"))
    target.write_text(json.dumps(value, separators=(",", ":"), ensure_ascii=False), encoding="utf-8")
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--library", type=Path, required=True, help="where imports are looked for")
    args = parser.parse_args()

    args.output.mkdir(parents=True, exist_ok=True)
    record = args.output / ".fingerprints"
    old = json.loads(record.read_text()) if record.exists() else {}
    sources = {str(p.relative_to(args.source).with_suffix(".json")): p.resolve() for p in args.source.rglob("*.jsonnet")}
    new = {name: fingerprint(source, args.library) for name, source in sources.items()}

    for name in old.keys() - new.keys():
        (args.output / name).unlink(missing_ok=True)
    stale = [name for name in new if new[name] != old.get(name) or not (args.output / name).exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        complaints = list(pool.map(lambda name: compile_file(sources[name], args.output / name, args.library), stale))

    for name, complaint in zip(stale, complaints):
        if complaint:
            new[name] = None
            print(complaint, file=sys.stderr)
    record.write_text(json.dumps(new))
    return 1 if any(complaints) else 0


if __name__ == "__main__":
    sys.exit(main())
