#!/usr/bin/env bash
# A long soak campaign: ACTIONS user actions in all, split into JOBS seeded walks that run side by
# side (default one per core; seeds from SEED, default 1). Prints each walk's pace and memory after
# every tenth, then the actions per second, the slowest action, and each walk's growth of the heap
# outside the series' storage from its first tenth to its last. Fails when a walk fails (a crash,
# a sanitizer report, an action over 1 s of processor time, a message that is not a fault text)
# or grows more than GROWTH_MIB (default 16) MiB. SANITIZE=1 runs the walks under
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
for ((walk = 0; walk < jobs; walk++)); do cat "$logs/$((first_seed + walk)).out"; done | awk -v seconds="$seconds" -v bound="$bound_mib" '
  function heap(   i) { for (i = 1; i < NF; i++) if ($i == "series") return $(i + 1) }
  /^tenth 1:/ { walk++; first[walk] = heap() }
  /^tenth/ { done[walk] = $3; last[walk] = heap(); tenths[walk] = $2 + 0 }
  /^soak seed/ {
    match($0, /slowest [0-9.]+ s of processor time \(.*\), /)
    text = substr($0, RSTART + 8, RLENGTH - 10)
    split(text, parts, " ")
    if (parts[1] + 0 >= slowest + 0) { slowest = parts[1]; slowAction = text }
    match($0, /on the clock [0-9.]+ s$/)
    clock = substr($0, RSTART + 13, RLENGTH - 15)
    if (clock + 0 > slowestClock + 0) slowestClock = clock
  }
  END {
    for (w = 1; w <= walk; w++) total += done[w]
    printf "%d actions in %.0f s: %.1f actions/s; slowest action %s; slowest on the clock %s s\n",
           total, seconds, total / seconds, slowAction, slowestClock
    status = 0
    for (w = 1; w <= walk; w++) {
      growth = (last[w] - first[w]) / 1024
      printf "walk %d: heap outside series %.1f MiB after the first tenth, %.1f MiB after tenth %d: growth %.1f MiB (bound %d)\n",
             w, first[w] / 1024, last[w] / 1024, tenths[w], growth, bound
      if (growth > bound) status = 1
    }
    exit status
  }' || failed=1
exit $failed
