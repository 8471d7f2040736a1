#!/usr/bin/env bash
# The browser page's speed in headless Chromium beside the desktop's: the file opened to the first
# page shown, and on every page a spinner click (the voltage converter's largest run: a key press)
# to the frame that shows it, in milliseconds. The desktop's click figures come from its benchmark
# program in BUILD_DIR (build), when that is built; BENCH_TIME=cpu as in tools/bench.sh. The
# browser's figures twice: as they are, and under Chromium's fourfold processor slowdown (a
# low-end phone), where a click has two frames and the opening a second.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
bash tools/build-web.sh >/dev/null
web=$(mktemp)
slowed=$(mktemp)
desktop=$(mktemp)
trap 'rm -f "$web" "$slowed" "$desktop"' EXIT
node bench/web/speed.mjs >"$web"
WEB_BENCH_SLOWDOWN=4 node bench/web/speed.mjs >"$slowed"
echo '{"benchmarks": []}' >"$desktop"
if [ -x "$build/bench/opamp_bench" ]; then
  QT_QPA_PLATFORM=offscreen "$build/bench/opamp_bench" --benchmark_format=json \
    --benchmark_min_time=0.2 --benchmark_filter='ClickToRepaint$' 2>/dev/null >"$desktop"
fi
python3 tools/web_bench_table.py "$web" "$desktop" ${BENCH_TIME:-}
echo
python3 tools/web_bench_table.py "$slowed" "$desktop" ${BENCH_TIME:-}
