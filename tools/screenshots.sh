#!/usr/bin/env bash
# Writes a PNG of every page (and of each waveform window a script opened) under Xvfb.
# Usage: tools/screenshots.sh [FOLDER] [SCRIPT]; the default script clicks a few spinners on
# every page so the curves show.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-screenshots}
script=${2:-tools/screenshots.script}
xvfb-run -a -s "-screen 0 1280x800x24" build/windowed/opamp-lab-screenshots "$folder" "$script"
