#!/usr/bin/env bash
# The campaign's verdict on walks' outputs: a short real walk is read, what is kept on purpose
# (pinned copies, the clipboard) never counts as growth, and growth beside it over the bound fails.
# Usage: summary_test.sh SOAK_PROGRAM SUMMARY_AWK
set -uo pipefail
soak=$1
summary=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tenth's line as the walk prints it, with the figures in KiB.
tenth() {
  printf 'tenth %d: %d actions, 400.0 actions/s, peak 1 KiB, resident 1 KiB, series 900 KiB, pinned copies %d KiB, clipboard %d KiB, heap beside them %d KiB, slowest 0.010 s\n' \
    "$1" "$(($1 * 100))" "$2" "$3" "$4"
}
walk() {  # PINNED_AT_END CLIPBOARD_AT_END BESIDE_AT_END
  for t in 1 2 3 4 5 6 7 8 9; do tenth "$t" 0 0 50000; done
  tenth 10 "$1" "$2" "$3"
  echo "soak seed 1: 1000 actions, 3 fault messages, slowest 0.010 s of processor time (press BitBtn1), slowest on the clock 0.020 s"
}

# name | status | text the verdict must hold | PINNED CLIPBOARD BESIDE at the end, in KiB
cases=(
  "flat|0|growth 0.0 MiB|0 0 50000"
  "a pinned copy of a large curve|0|pinned copies 16.0 MiB (at most 16.0)|16384 0 50000"
  "two pinned copies and a copied table|0|clipboard 40.0 MiB|33792 40960 50000"
  "growth beside them within the bound|0|growth 15.6 MiB (bound 16)|0 0 66000"
  "growth beside them over the bound|1|growth 16.7 MiB (bound 16)|16384 0 67100"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name status expected figures <<<"$entry"
  # shellcheck disable=SC2086
  walk $figures >"$work/walk.out"
  verdict=$(awk -v seconds=10 -v bound=16 -f "$summary" "$work/walk.out")
  got=$?
  if [ "$got" != "$status" ] || [[ "$verdict" != *"$expected"* ]]; then
    echo "FAIL $name: status $got (want $status)"; echo "$verdict"; failures=$((failures + 1))
  fi
done

# A real walk's lines are read: figures for its one walk, and a passing verdict.
QT_QPA_PLATFORM=offscreen "$soak" 3 100 >"$work/real.out" 2>"$work/real.err" || {
  echo "FAIL the real walk"; tail "$work/real.err"; failures=$((failures + 1))
}
verdict=$(awk -v seconds=10 -v bound=16 -f "$summary" "$work/real.out")
if [ $? != 0 ] || ! grep -Eq '^walk 1: heap beside .* [0-9.]+ MiB after the first tenth, [0-9.]+ MiB after tenth 10' <<<"$verdict"; then
  echo "FAIL the real walk's verdict"; echo "$verdict"; failures=$((failures + 1))
fi
[ "$failures" = 0 ] && echo "every verdict as expected"
exit $((failures > 0))
