#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the asset pipeline need,
# when any is missing. As root it runs apt-get; otherwise it prints the command to run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang clang-format libclang-rt-14-dev
  libpixman-1-dev libpng-dev libsdl2-dev libsdl2-mixer-dev libpugixml-dev
  libcurl4-openssl-dev libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  festival festvox-us-slt-hts lame
  pocketsphinx pocketsphinx-en-us mpg123 sox
  xvfb xauth xdotool
  desktop-file-utils lintian
  openjdk-17-jdk-headless
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "setup: missing packages; run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
