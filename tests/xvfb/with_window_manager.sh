#!/usr/bin/env bash
# Runs a program on its own X screen with a window manager, which decides, as on a student's
# desktop, which window gets the keyboard when one opens or closes.
# Usage: with_window_manager.sh WINDOW_MANAGER PROGRAM [ARGUMENTS...]
set -euo pipefail
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  "$1" >/dev/null 2>&1 &
  manager=$!
  trap "kill $manager 2>/dev/null || true" EXIT
  # The manager has taken the screen once it names itself on the root window.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
  shift
  QT_QPA_PLATFORM=xcb "$@"' _ "$@"
