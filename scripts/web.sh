#!/usr/bin/env bash
# Builds the game for web browsers (WebAssembly) and serves it on this machine.
#   scripts/web.sh [--port N] [--build-only]
# It installs the Debian packages it needs (as setup.sh does), builds zlib, libpng,
# pixman, pugixml (and googletest for the tests) from Debian's source packages once into build/web-deps/ (each
# tarball checked against the checksums below), generates the assets with the native
# dev build (ZARIMO_NATIVE_PRESET=ci: the ci build), builds the game into build/web/
# (static files any web server can host) and serves that folder on
# http://127.0.0.1:PORT/ (default 8765).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

port=8765
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --port)
      [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -ge 1 ] && [ "$2" -le 65535 ] ||
        { echo "web: --port needs a number from 1 to 65535" >&2; exit 2; }
      port=$2; shift 2 ;;
    --build-only) serve=0; shift ;;
    -h|--help) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web: unknown option $1 (--port N, --build-only)" >&2; exit 2 ;;
  esac
done

# --- Packages: the native build (for the asset generator) and the wasm tool chain ----
scripts/setup.sh
packages=(emscripten dpkg-dev python3 strace)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
# Sources come from Debian's archive; the security suite's tarballs are not all there.
src_list=/etc/apt/sources.list.d/zarimo-deb-src.sources
need_src=0
grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src' /etc/apt/sources.list ||
  need_src=1
if [ ${#missing[@]} -gt 0 ] || [ $need_src -eq 1 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "web: missing packages or Debian source entries; as root run scripts/web.sh --build-only once" >&2
    [ ${#missing[@]} -gt 0 ] && echo "  (packages: ${missing[*]})" >&2
    exit 1
  fi
  if [ $need_src -eq 1 ]; then
    cat >"$src_list" <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  [ ${#missing[@]} -gt 0 ] && apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# Debian's emcc finds its JavaScript modules (acorn, terser) in Debian's node folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# --- Libraries: Debian's sources, built once --------------------------------------
# package=version, then the tarballs used with their SHA-256.
sources=(
  "zlib=1:1.2.13.dfsg-1"
  "libpng1.6=1.6.39-2+deb12u5"
  "pixman=0.42.2-1"
  "pugixml=1.13-0.2"
  "googletest=1.12.1-0.2"
)
checksums="\
71feb7947e3c00ef125f83b79a4e529bde31171e5babe48b391f06758d1ab0a1  zlib_1.2.13.dfsg.orig.tar.bz2
f66cf3d4f2d7defcd4d1fd1fb0a11ee39f1e01b42ec7d059c9dc5c1695133c44  zlib_1.2.13.dfsg-1.debian.tar.xz
a00e9d2f2f664186e4202db9299397f851aea71b36a35e74910b8820e380d441  libpng1.6_1.6.39.orig.tar.gz
ab14906eda9fddf14cbb1e589b9ba7439c22e233dc3c5e3cf9356c9625565a82  libpng1.6_1.6.39-2+deb12u5.debian.tar.xz
ea1480efada2fd948bc75366f7c349e1c96d3297d09a3fe62626e38e234a625e  pixman_0.42.2.orig.tar.gz
5c5ad5d7caeb791420408042a7d88c2c6180781bf218feca259fd9d840a888e1  pugixml_1.13.orig.tar.gz
15ad5e40790d0155f6d4d55b7dd382974264d04e328de800a65e9fa5d5e8fb5d  pugixml_1.13-0.2.debian.tar.xz
81964fe578e9bd7c94dfdb09c8e4d6e6759e19967e397dbea48d1c10e45d0df2  googletest_1.12.1.orig.tar.gz
03dca2d4c5d2add5afcca67a09c5664b04998ef2063b6bec0cb84563e6eef422  googletest_1.12.1-0.2.debian.tar.xz
"
deps=$root/build/web-deps
prefix=$deps/prefix
# The stamp names everything the libraries were built from: when it matches, they stay.
stamp="$(printf '%s\n' "${sources[@]}")
$checksums
$(emcc --version 2>/dev/null | sed -n 1p)
$(sed -n '/^build_deps()/,/^}/p' "$0" | sha256sum)"

build_deps() {
  rm -rf "$deps"
  mkdir -p "$deps/src" "$prefix"
  cd "$deps/src"
  # apt checks the signed index; the table above pins the exact tarballs. A tarball
  # that does not download (Debian's pixman diff) is simply not used.
  apt-get source --download-only "${sources[@]}" >apt-source.log 2>&1 || true
  local file
  while read -r _ file; do
    [ -z "$file" ] || [ -f "$file" ] || { echo "web: $file did not download (see $deps/src/apt-source.log)" >&2; exit 1; }
  done <<<"$checksums"
  printf '%s' "$checksums" | sha256sum --check --quiet ||
    { echo "web: a source tarball does not match its checksum" >&2; exit 1; }
  unpack() {  # unpack NAME ORIG [DEBIAN]: upstream sources with Debian's patches
    mkdir -p "$1" && tar -xf "$2" -C "$1" --strip-components=1
    if [ -n "${3:-}" ]; then
      tar -xf "$3" -C "$1"
      if [ -f "$1/debian/patches/series" ]; then
        local p
        grep -v '^\s*#' "$1/debian/patches/series" | while read -r p _; do
          [ -n "$p" ] && patch -d "$1" -p1 -s <"$1/debian/patches/$p"
        done
      fi
    fi
  }
  unpack zlib zlib_1.2.13.dfsg.orig.tar.bz2 zlib_1.2.13.dfsg-1.debian.tar.xz
  unpack libpng libpng1.6_1.6.39.orig.tar.gz libpng1.6_1.6.39-2+deb12u5.debian.tar.xz
  unpack pixman pixman_0.42.2.orig.tar.gz
  unpack pugixml pugixml_1.13.orig.tar.gz pugixml_1.13-0.2.debian.tar.xz
  unpack googletest googletest_1.12.1.orig.tar.gz googletest_1.12.1-0.2.debian.tar.xz
  local jobs cflags
  jobs=$(nproc)
  cflags="-O2"
  # Only the wasm libraries are seen; the host's would come in silently otherwise.
  export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
  (cd zlib && CFLAGS=$cflags emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j"$jobs" libz.a && emmake make install) >zlib.log 2>&1 ||
    { echo "web: zlib failed, see $deps/src/zlib.log" >&2; exit 1; }
  (cd libpng && emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" \
      --disable-shared --enable-static --disable-hardware-optimizations \
      CFLAGS="$cflags" CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" &&
    emmake make -j"$jobs" libpng16.la && emmake make install-libLTLIBRARIES \
      install-nodist_pkgincludeHEADERS install-pkgincludeHEADERS install-pkgconfigDATA \
      install-header-links install-library-links install-libpng-pc) >libpng.log 2>&1 ||
    { echo "web: libpng failed, see $deps/src/libpng.log" >&2; exit 1; }
  (cd pixman && emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" \
      --disable-shared --enable-static --disable-openmp --disable-loongson-mmi --disable-mmx \
      --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd --disable-neon \
      --disable-arm-iwmmxt --disable-mips-dspr2 --disable-gcc-inline-asm --disable-timers \
      --disable-gtk --disable-libpng CFLAGS="$cflags" &&
    emmake make -j"$jobs" -C pixman && emmake make -C pixman install &&
    emmake make install-pkgconfigDATA) >pixman.log 2>&1 ||
    { echo "web: pixman failed, see $deps/src/pixman.log" >&2; exit 1; }
  (emcmake cmake -S pugixml -B pugixml/build -DCMAKE_BUILD_TYPE=Release \
      -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib &&
    cmake --build pugixml/build -j"$jobs" && cmake --install pugixml/build) >pugixml.log 2>&1 ||
    { echo "web: pugixml failed, see $deps/src/pugixml.log" >&2; exit 1; }
  # GoogleTest, for the engine's unit tests under node (scripts/web-test.sh).
  (emcmake cmake -S googletest -B googletest/build -DCMAKE_BUILD_TYPE=Release \
      -Dgtest_disable_pthreads=ON -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib &&
    cmake --build googletest/build -j"$jobs" && cmake --install googletest/build) \
    >googletest.log 2>&1 ||
    { echo "web: googletest failed, see $deps/src/googletest.log" >&2; exit 1; }
  cd "$root"
  printf '%s' "$stamp" >"$deps/stamp"
}

if [ ! -f "$deps/stamp" ] || [ "$(cat "$deps/stamp")" != "$stamp" ]; then
  echo "web: building zlib, libpng, pixman, pugixml and googletest for WebAssembly into build/web-deps"
  (build_deps)
fi

# --- The assets: generated by the native build ------------------------------------
# The native app also tells which files the title reads. ZARIMO_NATIVE_PRESET picks its
# build (CI passes ci, whose build it has made already).
native=${ZARIMO_NATIVE_PRESET:-dev}
cmake --preset "$native" >/dev/null
cmake --build --preset "$native" -j "$(nproc)" --target zarimo_assets zarimo

# --- The game -----------------------------------------------------------------------
site=$root/build/web
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DZARIMO_WEB_OUT="$site" \
  -DZARIMO_BUILD_DESKTOP=OFF -DZARIMO_BUILD_ASSETS=OFF -DZARIMO_BUILD_BENCH=OFF \
  -DZARIMO_BUILD_JNI=OFF -DZARIMO_BUILD_TESTS=OFF >build/web-cmake.log 2>&1 ||
  { cat build/web-cmake.log >&2; exit 1; }
cmake --build build/web-cmake -j "$(nproc)"

# The assets, and which of them the title reads (loaded before it shows; the rest
# follows in the background): the files the native app opens on its title screen in
# thirty seconds of game time.
assets=$root/build/$native/assets
rm -rf "$site/assets"
mkdir -p "$site/assets"
cp -p "$assets"/* "$site/assets/"
rm -f "$site/assets/.generated"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
XDG_PICTURES_DIR=$scratch/pictures strace -f -qq -e trace=openat,open -o "$scratch/opened" \
  "build/$native/hosts/desktop/zarimo" --headless --data "$scratch/data" --assets "$assets" \
  --quit-after 30
# Its pictures for switches turned off are named like the rest of its own ("MainScreen_").
{
  grep -o "\"$assets/[^\"]*\"" "$scratch/opened" | sed "s|^\"$assets/||; s|\"\$||"
  awk -F'\t' '$1 ~ /^MainScreen_/ && $2 == "picture" { print $1 }' "$assets/manifest.txt"
} | awk '!seen[$0]++' >"$site/title-files.txt"
[ -s "$site/title-files.txt" ] || { echo "web: found no file the title reads" >&2; exit 1; }
# Everything else but the sounds (the browser fetches those when they first play), in
# one file: later-files.txt gives each file's size and name, later-files.pack the bytes.
awk -F'\t' 'NR > 1 && $2 != "voice" && $2 != "effect" && $2 != "music" { print $1 }' \
  "$assets/manifest.txt" | grep -vxF -f "$site/title-files.txt" >"$scratch/later" || true
: >"$site/later-files.pack"
while IFS= read -r f; do
  printf '%s %s\n' "$(stat -c %s "$assets/$f")" "$f"
  cat "$assets/$f" >>"$site/later-files.pack"
  rm "$site/assets/$f"
done <"$scratch/later" >"$site/later-files.txt"
wasm_js=$(( $(stat -c %s "$site/engine.wasm") + $(stat -c %s "$site/engine.js") + $(stat -c %s "$site/zarimo.js") ))
echo "web: the game is in build/web/ ($(du -sh "$site" | cut -f1) in all; wasm + js $wasm_js bytes)"

[ $serve -eq 1 ] || exit 0
echo "web: serving on http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
