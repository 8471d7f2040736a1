#!/usr/bin/env bash
# Runs a command on the current X display with a window manager (openbox) managing it, as a
# person's desktop has: it stacks stay-on-top windows, hands the focus over when a window closes
# and raises the window it activates.
# Usage: with_window_manager.sh COMMAND [ARGUMENTS...]
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
# The manager announces itself on the root window once it manages the screen.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$manager" 2>/dev/null || { echo "the window manager did not start" >&2; exit 1; }
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
"$@"
