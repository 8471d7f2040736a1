#!/usr/bin/env bash
# Builds the soak with AddressSanitizer and UndefinedBehaviorSanitizer and runs a seeded random
# walk over every page. Usage: tools/soak.sh [ACTIONS] [SEED] (defaults 400 and 1).
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-400}
seed=${2:-1}
build=${SANITIZE_BUILD_DIR:-build-sanitize}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOPAMP_SANITIZE=ON \
  -DOPAMP_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target soak -j"$(nproc)"
# Leak reports would come from the platform libraries' one-time allocations, not from the walk.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen "$build/tests/soak" "$seed" "$actions"
