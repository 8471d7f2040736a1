#!/usr/bin/env bash
# Installs the Debian packages the project needs when they are missing, builds, then either starts
# the program (run) or runs the whole test suite headless (test).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqcustomplot-dev
  fonts-liberation2 libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth
  imagemagick libgl-dev desktop-file-utils appstream dpkg-dev file clang-14 libclang-rt-14-dev
  locales qt6-translations-l10n shared-mime-info x11-utils openbox)
sudo_prefix=()
[ "$(id -u)" -eq 0 ] || sudo_prefix=(sudo)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  "${sudo_prefix[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_prefix[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests also run under two locales whose decimal separator is a comma.
installed_locales=$(locale -a)
generate_locales=no
for locale in ru_RU de_DE; do
  grep -qx "$locale.utf8" <<<"$installed_locales" && continue
  "${sudo_prefix[@]}" sed -i "s/^# *\($locale.UTF-8 UTF-8\)/\1/" /etc/locale.gen
  generate_locales=yes
done
[ "$generate_locales" = no ] || "${sudo_prefix[@]}" locale-gen --keep-existing

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-}
cmake --build "$build" -j"$(nproc)"

case "${1:-run}" in
  run)
    exec "$build/app/opamp-lab"
    ;;
  test)
    # Every file keeps the project's format.
    git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    # The browser build: every script through the WebAssembly model, the page in headless Chromium.
    OPAMP_HEADLESS="$build/script/opamp-lab-headless" bash tools/web-test.sh
    # The same random walk as the soak test, under the address and undefined-behaviour sanitizers.
    bash tools/soak.sh 400 1
    # The Debian package, as the README builds it.
    cpack --config "$build/CPackConfig.cmake" -B "$build/package"
    ;;
  *)
    echo "usage: tools/setup.sh [run|test]" >&2
    exit 2
    ;;
esac
