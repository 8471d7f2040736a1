#!/usr/bin/env python3
"""The browser's speed beside the desktop's, in milliseconds: per page the median (with its handler
and drawing parts), 90th percentile and slowest of a click to the painted frame in headless
Chromium (each click again with the formula panel shown, its row ending in "Formulas"), the
desktop's click-to-repaint
time beside it, and the goal. Then the file opened to the first page shown. Arguments: the browser
benchmark's JSON, the desktop benchmark program's JSON, and optionally "cpu". A run under a
processor slowdown is titled with it and held to its own goals: a click within two frames, the
largest run within its goal that many times over, the opening within a second."""
import json
import sys

CLICK_GOAL = 16.0
LARGEST_GOAL = 150.0
OPEN_GOAL = 1000.0
# Two frames at 60 per second: a slowed click is seen within them.
SLOWED_CLICK_GOAL = 33.3


def desktop_clicks(data, time):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    clicks = {}
    for entry in data.get("benchmarks", []):
        name = entry["name"].split("/")[0]
        if entry.get("run_type") == "aggregate" or not name.endswith("ClickToRepaint"):
            continue
        clicks[name[: -len("ClickToRepaint")]] = entry[time] * scale[entry.get("time_unit", "ns")]
    return clicks


def main():
    web = json.load(open(sys.argv[1]))
    desktop = desktop_clicks(json.load(open(sys.argv[2])), "cpu_time" if sys.argv[3:] == ["cpu"] else "real_time")
    slowdown = web.get("slowdown", 1)
    click_goal = SLOWED_CLICK_GOAL if slowdown > 1 else CLICK_GOAL
    largest_goal = LARGEST_GOAL * slowdown
    if slowdown > 1:
        print(f"under Chromium's {slowdown:g}x processor slowdown")
    print(f"{'page':26}{'browser median':>15}{'(handler':>9}{'+ draw)':>8}{'p90':>8}{'slowest':>9}"
          f"{'desktop':>9}{'goal':>6}")
    for row, figures in web["pages"].items():
        # A click timed with the formula panel shown is held to its click's goal.
        click = row.removesuffix("Formulas")
        goal = largest_goal if click.endswith("Largest") else click_goal
        mark = "" if figures["max"] <= goal else "  over"
        theirs = f"{desktop[row]:9.2f}" if row in desktop else f"{'-':>9}"
        print(f"{row:34}{figures['median']:7.2f}{figures['handling']:9.2f}{figures['drawing']:8.2f}"
              f"{figures['p90']:8.2f}{figures['max']:9.2f}{theirs}{goal:6.0f}{mark}")
    opened = web["open"]
    print(f"\nfile opened to the first page shown: median {opened['median']:.0f} ms, slowest "
          f"{opened['max']:.0f} ms of {opened['samples']} (goal {OPEN_GOAL:.0f} ms)")


main()
