#!/usr/bin/env bash
# Runs every benchmark and prints one table: per page the points of a run, recompute, repaint and
# click-to-repaint times, each beside its floor and the ratio to it. Extra arguments go to the
# benchmark program (for example --benchmark_filter=Summator); BENCH_TIME=cpu shows processor time
# instead of the clock's, for a machine busy with other work.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake --build "$build" --target opamp_bench >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/opamp_bench" --benchmark_format=json \
  --benchmark_min_time=0.2 "$@" 2>/dev/null | python3 tools/bench_table.py ${BENCH_TIME:-}
