#!/usr/bin/env bash
# Builds the browser shell (tools/build-web.sh) and runs its tests in Debian's headless chromium
# through puppeteer-core: the page opened from disk, and the node script runner.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
  sudo_prefix=()
  [ "$(id -u)" -eq 0 ] || sudo_prefix=(sudo)
  "${sudo_prefix[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_prefix[@]}" apt-get install -y --no-install-recommends chromium
fi

bash tools/build-web.sh
node --test tests/web/*.test.mjs
