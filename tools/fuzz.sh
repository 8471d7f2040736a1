#!/usr/bin/env bash
# Builds a fuzz target (the CMake target TARGET_fuzz: clang's libFuzzer under the address and
# undefined-behaviour sanitizers) and runs it. Usage: tools/fuzz.sh [SECONDS] [TARGET] (default 20
# seconds, target parse_real); the targets are parse_real (the number rules) and setup_format (the
# setup reader). A fixed seed keeps a CI run repeatable.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
target=${2:-parse_real}
case "$target" in
  parse_real)
    seeds=tests/fuzz/corpus
    options=(-max_len=64)
    ;;
  setup_format)
    seeds=tests/fuzz/setup_corpus
    options=(-max_len=2048 -dict=tests/fuzz/setup_format.dict)
    ;;
  *)
    echo "usage: tools/fuzz.sh [SECONDS] [parse_real|setup_format]" >&2
    exit 2
    ;;
esac
out=${FUZZ_DIR:-build/fuzz}
corpus="$out/$target-corpus"
mkdir -p "$corpus"
# The test suite runs it after a build that made the target already.
[ -n "${FUZZ_PREBUILT:-}" ] || cmake --build build --target "${target}_fuzz" >/dev/null
cp -n "$seeds"/* "$corpus/" 2>/dev/null || true
"$out/${target}_fuzz" -seed=1 -max_total_time="$seconds" "${options[@]}" "$corpus" \
  2>"$out/$target.log" || { tail -30 "$out/$target.log"; exit 1; }
grep -E '^(Done|#[0-9]+ +DONE)' "$out/$target.log" | tail -1
