#!/usr/bin/env bash
# Builds the browser shell: installs what is missing (Debian's emscripten, then the npm packages of
# package-lock.json), compiles the Qt-free layers to WebAssembly in build-web/wasm, and writes
#   build-web/opamp-lab.html        one self-contained page that opens from disk with no request;
#   build-web/opamp-lab-script.mjs  the node runner for scripted sessions on the same model.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_prefix=()
[ "$(id -u)" -eq 0 ] || sudo_prefix=(sudo)
packages=(cmake ninja-build ccache emscripten fonts-liberation2)
# The machine's own Node (20 here) is kept; Debian's comes in only where there is none.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  "${sudo_prefix[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_prefix[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# npm ci empties node_modules first, so it runs only when the lock file changed since.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi

build=build-web
mkdir -p "$build"
# Debian's emscripten 3.1.6 finds its JavaScript packages (acorn) only through NODE_PATH under a
# Node that is not Debian's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian ships every system library prebuilt in a frozen cache. Ours lives in the build folder,
# writable for whoever builds, and takes the prebuilt sysroot; the stamp says its headers are
# installed, so emscripten never writes into it.
export EM_CACHE=$PWD/$build/emscripten-cache
if [ ! -e "$EM_CACHE/sysroot" ]; then
  mkdir -p "$EM_CACHE"
  ln -s /usr/share/emscripten/cache/sysroot "$EM_CACHE/sysroot"
  cp /usr/share/emscripten/cache/sysroot_install.stamp "$EM_CACHE/"
fi
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S . -B "$build/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  ${CMAKE_ARGS:-}
cmake --build "$build/wasm" -j"${JOBS:-2}"

# The outlines of the faces the page writes into a PDF, from Debian's Liberation fonts.
node web/glyph-outlines.mjs "$build/glyph_outlines.json"
npx --no-install tsc -p web --noEmit
esbuild=(npx --no-install esbuild --bundle --log-level=warning --loader:.svg=dataurl)
"${esbuild[@]}" web/src/main.ts --platform=browser --format=iife --target=chrome100 \
  --alias:opamp-wasm-web=./"$build"/wasm/web/opamp_web.js \
  --alias:opamp-glyph-outlines=./"$build"/glyph_outlines.json --outfile="$build/shell.js"
# Emscripten's node glue is CommonJS and asks for require and __dirname, which an ES module lacks.
banner='import { createRequire } from "node:module"; import { fileURLToPath } from "node:url";'
banner+=' import { dirname } from "node:path"; const require = createRequire(import.meta.url);'
banner+=' const __filename = fileURLToPath(import.meta.url); const __dirname = dirname(__filename);'
"${esbuild[@]}" web/src/script_runner.ts --platform=node --format=esm --target=node18 \
  --alias:opamp-wasm-headless=./"$build"/wasm/script/opamp-lab-headless.js --banner:js="$banner" \
  --outfile="$build/opamp-lab-script.mjs"
node web/assemble-page.mjs web/index.html web/src/styles.css "$build/shell.js" "$build/opamp-lab.html"
echo "wrote $build/opamp-lab.html ($(stat -c %s "$build/opamp-lab.html") bytes) and $build/opamp-lab-script.mjs"
