#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the number rules, the script reader and the setup reader) and runs each
# for SECONDS (default 20) from its seeds; a fixed seed keeps a CI run repeatable.
# Usage: tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
build=${FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DOPAMP_FUZZ=ON >/dev/null
cmake --build "$build" --target parse_real_fuzz script_reader_fuzz \
  setup_format_fuzz >/dev/null

# Runs one target on a working corpus grown from its seeds; a crash, a failed check or an input
# slower than the timeout fails the run.
fuzz() {
  local target=$1 seeds=$2
  shift 2
  local corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  cp -n "$seeds"/* "$corpus/" 2>/dev/null || true
  if ! "$build/tests/fuzz/$target" -seed=1 -max_total_time="$seconds" -timeout=10 "$@" "$corpus" \
    2>"$build/$target.log"; then
    tail -30 "$build/$target.log"
    exit 1
  fi
  echo "$target: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$build/$target.log" | tail -1)"
}

fuzz parse_real_fuzz tests/fuzz/corpus -max_len=64
fuzz script_reader_fuzz tests/scripts -max_len=4096 -dict=tests/fuzz/script.dict
fuzz setup_format_fuzz tests/fuzz/setup_corpus -max_len=2048 -dict=tests/fuzz/setup_format.dict
