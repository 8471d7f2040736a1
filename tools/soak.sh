#!/usr/bin/env bash
# Builds the soak with AddressSanitizer (LeakSanitizer included) and UndefinedBehaviorSanitizer and
# runs a seeded random walk over every page; a leak at exit fails it like any other report.
# Usage: tools/soak.sh [ACTIONS] [SEED] (defaults 400 and 1).
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:-400}
seed=${2:-1}
build=${SANITIZE_BUILD_DIR:-build-sanitize}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOPAMP_SANITIZE=ON \
  -DOPAMP_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target soak -j"$(nproc)"
source tools/sanitizer-options.sh
QT_QPA_PLATFORM=offscreen "$build/tests/soak" "$seed" "$actions"
