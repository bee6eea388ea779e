#!/usr/bin/env python3
"""Counts the instructions of benchmarks under callgrind, which repeats them exactly where times do not.

usage: instructions.py BENCHMARK_PROGRAM [NAME_PATTERN]

Each benchmark runs alone. Measure() in Measure.h has callgrind count only its timed steps and say how many items
they handled; the figure is the instructions per item (per step unless the benchmark says otherwise).
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path


def benchmark_names(program, pattern):
    listed = subprocess.run([program, "--benchmark_list_tests"], check=True, capture_output=True, text=True).stdout
    return [name for name in listed.split() if re.search(pattern, name)]


def count(program, name, folder):
    out = Path(folder) / name.replace("/", "_")
    command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}.%p", program,
               f"--benchmark_filter=^{re.escape(name)}$", "--benchmark_min_time=0.01"]
    subprocess.run(command, check=True, capture_output=True)
    # One dump for each run that the library makes of the benchmark; the last is the one it reports.
    dumps = sorted(Path(folder).glob(out.name + ".*.*"), key=lambda path: int(path.suffix[1:]))
    if not dumps:
        raise SystemExit(f"{name} wrote no count: does it use Measure()?")
    text = dumps[-1].read_text()
    items = float(re.search(r"^desc: Trigger: Client Request: items=(\d+)", text, re.M).group(1))
    total = int(re.search(r"^(?:totals|summary): (\d+)", text, re.M).group(1))
    return total / items


def main(arguments):
    if not 1 <= len(arguments) <= 2:
        sys.exit(__doc__)
    program = arguments[0]
    pattern = arguments[1] if len(arguments) > 1 else ""
    with tempfile.TemporaryDirectory() as folder:
        for name in benchmark_names(program, pattern):
            print(f"{name:40} {count(program, name, folder):12,.1f}", flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
