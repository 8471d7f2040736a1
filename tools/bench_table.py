#!/usr/bin/env python3
"""Turns the benchmark program's JSON into one table: per page the points of a run, recompute,
repaint and click-to-repaint times, each beside its floor and the ratio to it. A routine run straight
into a repaint, without the mouse (<page>RoutineToRepaint), has a row of its own beside the click's.
With the argument "cpu" the times are processor time rather than the clock's, for a machine shared
with other work."""
import json
import re
import sys

CALC = re.compile(r"^Calc(?P<page>\w+?)(?:Arithmetic)?(?P<floor>Floor)?(?P<arg>/\d+)?$")
REPAINT = re.compile(r"^(?P<page>\w+?)Repaint(?P<floor>Floor)?(?P<arg>/\d+)?$")
CLICK = re.compile(r"^(?P<page>\w+?)(?P<routine>Routine|Click)ToRepaint$")


TIME = "cpu_time" if sys.argv[1:] == ["cpu"] else "real_time"


def milliseconds(entry):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry.get("time_unit", "ns")]
    return entry[TIME] * scale


def main():
    data = json.load(sys.stdin)
    pages = {}
    for entry in data["benchmarks"]:
        if entry.get("run_type") == "aggregate":
            continue
        # A benchmark given its own time or iteration count carries it in its name.
        name = re.sub(r"/(min_time|iterations):[^/]*", "", entry["name"])
        for kind, pattern in (("click", CLICK), ("recompute", CALC), ("repaint", REPAINT)):
            match = pattern.match(name)
            if not match:
                continue
            groups = match.groupdict()
            page = groups["page"] + (groups.get("arg") or "")
            floors_of = page
            if groups.get("routine") == "Routine":
                page += " (routine)"
            row = pages.setdefault(page, {"floors_of": floors_of})
            key = kind + ("_floor" if groups.get("floor") else "")
            row[key] = milliseconds(entry)
            if "points" in entry and kind == "recompute" and not groups.get("floor"):
                row["points"] = entry["points"]
            break

    # A click's floor is the page's bare math loop plus its raw decimated polyline, for the run the
    # click makes: the usual one, the voltage converter's waveforms, or the antilog amplifier's
    # spinner run (/0; /1 is a typed million points no click reaches).
    for row in pages.values():
        if "click" not in row:
            continue
        page = row["floors_of"]
        for candidate in (page, page + "Waveforms", page + "/0"):
            floors = pages.get(candidate, {})
            if "recompute_floor" in floors and "repaint_floor" in floors:
                row["click_floor"] = floors["recompute_floor"] + floors["repaint_floor"]
                break

    def cell(row, key):
        if key not in row:
            return "-", "-", "-"
        value = row[key]
        floor = row.get(key + "_floor")
        if floor is None or floor == 0:
            return f"{value:.3f}", "-", "-"
        return f"{value:.3f}", f"{floor:.3f}", f"{value / floor:.2f}"

    header = ("page", "points", "recompute ms", "floor", "ratio", "repaint ms", "floor", "ratio",
              "click ms", "floor", "ratio")
    lines = [header]
    for page in sorted(pages):
        row = pages[page]
        points = f"{row['points']:.0f}" if "points" in row else "-"
        lines.append((page, points, *cell(row, "recompute"), *cell(row, "repaint"),
                      *cell(row, "click")))
    widths = [max(len(line[i]) for line in lines) for i in range(len(header))]
    for line in lines:
        print("  ".join(text.ljust(width) for text, width in zip(line, widths)).rstrip())


if __name__ == "__main__":
    main()
