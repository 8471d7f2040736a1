#!/usr/bin/env bash
# Builds the number-rules fuzz target with clang's libFuzzer and runs it.
# Usage: tools/fuzz.sh [SECONDS] (default 20); a fixed seed keeps a CI run repeatable.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
out=${FUZZ_DIR:-build/fuzz}
mkdir -p "$out/corpus"
clang++-14 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Icore tests/fuzz/parse_real_fuzz.cpp core/parse_real.cpp -o "$out/parse_real_fuzz"
cp -n tests/fuzz/corpus/* "$out/corpus/" 2>/dev/null || true
"$out/parse_real_fuzz" -seed=1 -max_total_time="$seconds" -max_len=64 "$out/corpus" \
  2>"$out/fuzz.log" || { tail -30 "$out/fuzz.log"; exit 1; }
grep -E '^(Done|#[0-9]+ +DONE)' "$out/fuzz.log" | tail -1
