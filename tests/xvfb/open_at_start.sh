#!/usr/bin/env bash
# Starts the real program under Xvfb with a setup named on its command line, as a file manager
# does, and compares screenshots: the setup's page shows instead of the start page, and with the
# curves the setup says that page showed.
# Usage: open_at_start.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM

# The comparator page with Uc = 40 mV at 3 kHz, once without and once with its curves.
fields=$'UpDown8 = 40\nMaskEdit23 = "40"\nUpDown10 = 3\nMaskEdit25 = "3"\n'
printf 'opamp-lab setup 1\npage = TabSheet3\n%s' "$fields" >"$work/page.oal"
printf 'opamp-lab setup 1\npage = TabSheet3\ncurves = TabSheet3\n%s' "$fields" >"$work/curves.oal"

# Runs the program with the given arguments on a fresh screen and photographs the screen once
# its window has been up for a second. Two "xvfb-run -a" started at once may pick the same display
# and one of them then has no screen; such a run is tried again.
screenshot() {
  local picture=$1
  shift
  for _ in 1 2 3; do
    if xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
      picture=$1
      shift
      "$@" &
      program=$!
      for _ in $(seq 150); do
        xwininfo -root -tree 2>/dev/null | grep -q "\"opamp-lab\"" && break
        sleep 0.2
      done
      sleep 1
      kill -0 "$program" 2>/dev/null || exit 3
      import -window root "$picture"
      kill "$program"
      wait "$program" 2>/dev/null || true' _ "$picture" "$@"; then
      return 0
    fi
    echo "no window on that screen; once more" >&2
  done
  return 1
}

# The number of pixels in which two screenshots differ.
differing() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

screenshot "$work/start.png" "$program"
screenshot "$work/page.png" "$program" "$work/page.oal"
screenshot "$work/curves.png" "$program" "$work/curves.oal"

page=$(differing "$work/start.png" "$work/page.png")
curves=$(differing "$work/page.png" "$work/curves.png")
echo "the setup's page differs from the start page in $page pixels;" \
  "its curves differ from the empty charts in $curves pixels"
# Another page: thousands of pixels. Two charts of curves: more than a thousand.
[ "$page" -gt 5000 ] && [ "$curves" -gt 1000 ]
