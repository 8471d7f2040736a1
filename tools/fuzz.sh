#!/usr/bin/env bash
# Builds the number-rules fuzz target (the CMake target parse_real_fuzz) and runs it.
# Usage: tools/fuzz.sh [SECONDS] (default 20); a fixed seed keeps a CI run repeatable.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
out=${FUZZ_DIR:-build/fuzz}
mkdir -p "$out/corpus"
# The test suite runs it after a build that made the target already.
[ -n "${FUZZ_PREBUILT:-}" ] || cmake --build build --target parse_real_fuzz >/dev/null
cp -n tests/fuzz/corpus/* "$out/corpus/" 2>/dev/null || true
"$out/parse_real_fuzz" -seed=1 -max_total_time="$seconds" -max_len=64 "$out/corpus" \
  2>"$out/fuzz.log" || { tail -30 "$out/fuzz.log"; exit 1; }
grep -E '^(Done|#[0-9]+ +DONE)' "$out/fuzz.log" | tail -1
