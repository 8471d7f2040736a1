#!/usr/bin/env bash
# A session's first large run, in fresh processes: plays each comparator session of bench/sessions
# ROUNDS times (default 10), the sessions taking turns, and prints the median processor time of each
# (perf's task clock: every thread, user and system) and its ratio to the small session, which is
# the same session without the large run. Processor time, since the machine may be busy with other
# work.
# Usage: tools/first-run.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
program=${BUILD_DIR:-build}/windowed/opamp-lab-script
sessions=(comparator_small comparator_645k comparator_2m)
record=$(mktemp)
trap 'rm -f "$record"' EXIT
declare -A times
for ((round = 0; round < rounds; ++round)); do
  for session in "${sessions[@]}"; do
    QT_QPA_PLATFORM=offscreen perf stat -x, -e task-clock -o "$record" "$program" \
      "bench/sessions/$session.script" >/dev/null 2>&1
    seconds=$(awk -F, '/task-clock/ { print $1 / 1000 }' "$record")
    times[$session]+="$seconds "
  done
done
median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
small=$(median <<<"${times[comparator_small]}")
for session in "${sessions[@]}"; do
  value=$(median <<<"${times[$session]}")
  printf '%-16s median %.3f s  ratio %.2f  (%s)\n' "$session" "$value" \
    "$(awk -v a="$value" -v b="$small" 'BEGIN { print a / b }')" "${times[$session]% }"
done
