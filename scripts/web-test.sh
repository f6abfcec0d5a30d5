#!/usr/bin/env bash
# The web build's tests: builds it (scripts/web.sh --build-only), installs Debian's
# Chromium and puppeteer-core (npm ci from tests/web/package-lock.json; puppeteer-core
# never downloads a browser), then node's test runner plays the game in headless
# Chromium against the native build of the same preset as scripts/test.sh.
# Usage: scripts/web-test.sh [preset]   (default: ci under CI, dev otherwise)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-$([ "${CI:-}" = "true" ] && echo ci || echo dev)}
ZARIMO_NATIVE_PRESET=$preset scripts/web.sh --build-only

if [ "$(dpkg-query -W -f='${Status}' chromium 2>/dev/null || true)" != "install ok installed" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "web-test: Debian's Chromium is missing; run: sudo apt-get install -y chromium" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends chromium
fi
if ! command -v npm >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "web-test: npm is missing; run: sudo apt-get install -y npm" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends npm
fi
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

# The engine's unit tests as WebAssembly under node (their folders: tests/CMakeLists.txt).
# A few need what WebAssembly under node has not: a second thread, a file-size limit,
# standard error captured through its file descriptor.
deps=$PWD/build/web-deps/prefix
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p build/web-tests
ln -sfn "$PWD/build/$preset/assets" build/web-tests/assets
PKG_CONFIG_LIBDIR=$deps/lib/pkgconfig PKG_CONFIG_PATH= emcmake cmake -S . -B build/web-tests \
  -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$deps" -DCMAKE_PREFIX_PATH="$deps" \
  -DZARIMO_BUILD_DESKTOP=OFF -DZARIMO_BUILD_ASSETS=OFF -DZARIMO_BUILD_BENCH=OFF \
  -DZARIMO_BUILD_JNI=OFF -DZARIMO_BUILD_TESTS=ON -DZARIMO_BUILD_WEB_HOST=OFF \
  -DZARIMO_WERROR="$([ "$preset" = ci ] && echo ON || echo OFF)" >build/web-tests.log 2>&1 ||
  { cat build/web-tests.log >&2; exit 1; }
cmake --build build/web-tests -j "$(nproc)"
ctest --test-dir build/web-tests -j "$(nproc)" --output-on-failure \
  -E 'TouchesQueuedFromAnotherThreadArriveInOrder|StandardErrorShowsFromItsLevelUp|FailedWriteKeepsThePreviousFileAndSaysWhy|AFailedSaveLogsWhyAndKeepsThePreviousFile'

export ZARIMO_NATIVE_APP=$PWD/build/$preset/hosts/desktop/zarimo
export ZARIMO_ASSET_DIR=$PWD/build/$preset/assets
export CHROMIUM=${CHROMIUM:-/usr/bin/chromium}
node --test tests/web/
