# Reads the soak walks' outputs, one after another, and prints the campaign's figures: actions per
# second over SECONDS, the slowest action, and for each walk the growth of the heap beside what is
# kept on purpose (the series' storage, the pinned copies, the clipboard) from its first tenth to
# its last, with what the pinned copies and the clipboard held. Exits 1 when a walk grew more than
# BOUND MiB. Usage: awk -v seconds=S -v bound=MIB -f tools/soak_summary.awk WALK.out...
function after(word,   i) {
  for (i = 1; i < NF; i++) if ($i == word) return $(i + 1)
  return ""
}
function mib(kib) { return kib / 1024 }
FNR == 1 { walk++ }
/^tenth 1:/ { first[walk] = after("them") }
/^(tenth|progress)/ {
  pinned = after("copies"); clip = after("clipboard")
  if (pinned + 0 > mostPinned[walk] + 0) mostPinned[walk] = pinned
  if (clip + 0 > mostClip[walk] + 0) mostClip[walk] = clip
}
/^tenth/ {
  done[walk] = $3; last[walk] = after("them"); tenths[walk] = $2 + 0
  lastPinned[walk] = after("copies"); lastClip[walk] = after("clipboard")
}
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
  status = walk == 0
  for (w = 1; w <= walk; w++) {
    if (first[w] == "" || last[w] == "") { status = 1; printf "walk %d: no memory figures\n", w; continue }
    growth = mib(last[w] - first[w])
    printf "walk %d: heap beside the series, the pinned copies and the clipboard %.1f MiB after the first tenth, %.1f MiB after tenth %d: growth %.1f MiB (bound %d)",
           w, mib(first[w]), mib(last[w]), tenths[w], growth, bound
    printf "; kept apart at the end: pinned copies %.1f MiB (at most %.1f), clipboard %.1f MiB (at most %.1f)\n",
           mib(lastPinned[w]), mib(mostPinned[w]), mib(lastClip[w]), mib(mostClip[w])
    if (growth > bound) status = 1
  }
  exit status
}
