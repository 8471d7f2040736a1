#!/usr/bin/env bash
# Builds a fuzz target with clang's libFuzzer under the address and undefined-behaviour sanitizers
# and runs it. Usage: tools/fuzz.sh [SECONDS] [TARGET] (default 20 seconds, target parse_real);
# the targets are parse_real (the number rules) and setup_format (the setup reader). A fixed seed
# keeps a CI run repeatable.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
target=${2:-parse_real}
case "$target" in
  parse_real)
    sources=(tests/fuzz/parse_real_fuzz.cpp shell/parse_real.cpp)
    seeds=tests/fuzz/corpus
    options=(-max_len=64)
    ;;
  setup_format)
    sources=(tests/fuzz/setup_format_fuzz.cpp shell/setup_format.cpp)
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
clang++-14 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Ishell "${sources[@]}" -o "$out/${target}_fuzz"
cp -n "$seeds"/* "$corpus/" 2>/dev/null || true
"$out/${target}_fuzz" -seed=1 -max_total_time="$seconds" "${options[@]}" "$corpus" \
  2>"$out/$target.log" || { tail -30 "$out/$target.log"; exit 1; }
grep -E '^(Done|#[0-9]+ +DONE)' "$out/$target.log" | tail -1
