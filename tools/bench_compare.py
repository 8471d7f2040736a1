#!/usr/bin/env python3
"""Two runs of the benchmark program side by side: per page the recompute, repaint and
click-to-repaint times as ratios to their floors, before and after. Usage:
bench_compare.py BEFORE.json AFTER.json [cpu]"""
import subprocess
import sys

COLUMNS = (("recompute", 4), ("repaint", 7), ("click", 10))


def rows(path, mode):
    command = [sys.executable, __file__.replace("bench_compare.py", "bench_table.py")] + mode
    with open(path) as source:
        table = subprocess.run(command, stdin=source, capture_output=True, text=True,
                               check=True).stdout.splitlines()
    found = {}
    for line in table[1:]:
        # The page's name may hold a space; the ten columns after it never do.
        words = line.split()
        name, fields = " ".join(words[:-10]), words[-10:]
        found[name] = {column: fields[index - 1] for column, index in COLUMNS}
    return found


def main():
    mode = sys.argv[3:]
    before = rows(sys.argv[1], mode)
    after = rows(sys.argv[2], mode)
    header = "page".ljust(35) + "".join(f"{c + ' ratio':>22}" for c, _ in COLUMNS)
    print(header)
    print(" " * 35 + "".join(f"{'before':>11}{'after':>11}" for _ in COLUMNS))
    for page in before:
        if page not in after:
            continue
        line = page.ljust(35)
        for column, _ in COLUMNS:
            line += f"{before[page][column]:>11}{after[page][column]:>11}"
        print(line)


main()
