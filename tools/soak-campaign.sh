#!/usr/bin/env bash
# A long soak campaign: ACTIONS user actions in all, split into JOBS seeded walks that run side by
# side (default one per core; seeds from SEED, default 1). Prints each walk's pace and memory after
# every tenth, then the actions per second, the slowest action, and each walk's growth of the heap
# beside what it keeps on purpose (the series' storage, the pinned copies of curves, the
# clipboard's last copy, each shown apart) from its first tenth to its last
# (tools/soak_summary.awk). Fails when a walk fails (a crash, a sanitizer report, an action over
# 1 s of processor time, a message that is not a fault text) or grows more than GROWTH_MIB
# (default 16) MiB. SANITIZE=1 runs the walks under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. The walks write to
# BUILD/soak-campaign/SEED.out and .err as they go.
# Usage: tools/soak-campaign.sh ACTIONS [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
actions=${1:?usage: tools/soak-campaign.sh ACTIONS [JOBS]}
jobs=${2:-$(nproc)}
first_seed=${SEED:-1}
bound_mib=${GROWTH_MIB:-16}

if [ "${SANITIZE:-0}" = 1 ]; then
  build=${SANITIZE_BUILD_DIR:-build-sanitize}
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOPAMP_SANITIZE=ON \
    -DOPAMP_BENCHMARKS=OFF >/dev/null
  source tools/sanitizer-options.sh
else
  build=${BUILD_DIR:-build}
  [ -f "$build/build.ninja" ] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target soak -j"$(nproc)" >/dev/null

# Each walk's output goes to its own file, to follow a long campaign while it runs.
logs=${CAMPAIGN_LOG_DIR:-$build/soak-campaign}
rm -rf "$logs"
mkdir -p "$logs"
started=$(date +%s.%N)
pids=()
for ((walk = 0; walk < jobs; walk++)); do
  share=$((actions / jobs + (walk < actions % jobs ? 1 : 0)))
  QT_QPA_PLATFORM=offscreen "$build/tests/soak" $((first_seed + walk)) "$share" \
    >"$logs/$((first_seed + walk)).out" 2>"$logs/$((first_seed + walk)).err" &
  pids+=($!)
done
failed=0
for ((walk = 0; walk < jobs; walk++)); do
  if ! wait "${pids[walk]}"; then
    failed=1
    echo "walk of seed $((first_seed + walk)) failed:"
    tail -20 "$logs/$((first_seed + walk)).err"
  fi
done
seconds=$(awk -v started="$started" -v ended="$(date +%s.%N)" 'BEGIN { print ended - started }')

for ((walk = 0; walk < jobs; walk++)); do
  echo "seed $((first_seed + walk)):"
  grep -E '^(tenth|soak seed)' "$logs/$((first_seed + walk)).out" | sed 's/^/  /' || true
done
outputs=()
for ((walk = 0; walk < jobs; walk++)); do outputs+=("$logs/$((first_seed + walk)).out"); done
awk -v seconds="$seconds" -v bound="$bound_mib" -f tools/soak_summary.awk "${outputs[@]}" || failed=1
exit $failed
