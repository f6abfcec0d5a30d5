#!/usr/bin/env bash
# Checks the installed game from outside, as a user's machine sees it.
#
#   tests/install/install_test.sh tree|package BUILD REPLAY WORKDIR
#
# tree:    cmake --install into WORKDIR/first, the tree copied to WORKDIR/copy and the
#          first removed; the desktop entry validated; the copied app run headless from
#          another folder with REPLAY (it must reach the spa and write a screenshot).
# package: cpack -G DEB into WORKDIR; the package's files, its dependencies (every
#          library the app links is provided by a package it depends on; no build tool)
#          and its binary (no path of the build tree) checked.
set -euo pipefail

what=$1 build=$2 replay=$3 work=$4
fail() {
  echo "install $what: $*" >&2
  exit 1
}
rm -rf "$work"
mkdir -p "$work"

icon_sizes=(16 24 32 48 64 128 256 512)

# Files every install holds, relative to the prefix.
check_tree() {
  local root=$1
  [ -x "$root/games/zarimo" ] || fail "no executable games/zarimo in $root"
  [ -f "$root/share/zarimo/manifest.txt" ] || fail "no share/zarimo/manifest.txt"
  [ -f "$root/share/zarimo/MainScreen_Bg1ipad.png" ] || fail "no pictures in share/zarimo"
  [ ! -e "$root/share/zarimo/.generated" ] || fail "the build's stamp was installed"
  for doc in README.md copyright changelog.gz; do
    [ -f "$root/share/doc/zarimo/$doc" ] || fail "no share/doc/zarimo/$doc"
  done
  gzip -t "$root/share/doc/zarimo/changelog.gz" || fail "changelog.gz is not gzip"
  local page=$root/share/man/man6/zarimo.6.gz
  [ -f "$page" ] || fail "no manual page share/man/man6/zarimo.6.gz"
  # The manual page names every option --help names (both come from one table).
  local option escaped options
  zcat "$page" >"$work/zarimo.6"
  options=$("$root/games/zarimo" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p')
  [ "$(wc -l <<<"$options")" -ge 10 ] || fail "--help lists too few options: $options"
  for option in $options; do
    escaped=$(sed 's/-/\\-/g' <<<"$option")
    grep -qxF ".B $escaped" "$work/zarimo.6" || grep -qF ".B $escaped \\fI" "$work/zarimo.6" ||
      grep -qF ".B $escaped, " "$work/zarimo.6" || fail "the manual page lacks $option"
  done
  if command -v man >/dev/null; then
    local warnings
    warnings=$(zcat "$page" | MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
  fi
  local entry=$root/share/applications/zarimo.desktop
  [ -f "$entry" ] || fail "no desktop entry"
  for key in '^Name=Zarimo$' '^Comment=.' '^Icon=zarimo$' '^Exec=zarimo$' '^Terminal=false$' \
    '^Type=Application$' '^Categories=.*\bGame;' '^Categories=.*\bKidsGame;'; do
    grep -Eq "$key" "$entry" || fail "desktop entry lacks $key"
  done
  for n in "${icon_sizes[@]}"; do
    local icon=$root/share/icons/hicolor/${n}x${n}/apps/zarimo.png
    [ -f "$icon" ] || fail "no icon $icon"
    # The PNG header's width and height (bytes 16..23) must be the folder's size.
    local size
    size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print ($1*16777216+$2*65536+$3*256+$4) "x" ($5*16777216+$6*65536+$7*256+$8)}')
    [ "$size" = "${n}x${n}" ] || fail "icon $icon is $size"
  done
  if grep -qF "$build" "$root/games/zarimo"; then fail "games/zarimo holds the build path $build"; fi
  # Nor a path of the build tree relative to itself (the build's own program holds the
  # asset folder as seen from its folder)...
  local relative
  relative=$(realpath -m --relative-to="$build/hosts/desktop" "$build/assets")
  if grep -qF "$relative" "$root/games/zarimo"; then fail "games/zarimo holds $relative"; fi
  grep -qF "$relative" "$build/hosts/desktop/zarimo" ||
    fail "the build's program does not hold $relative: the check above proves nothing"
  # ...and set beside a build's asset folder
  # as the build's own program is, it still finds no assets there.
  local fake=$work/fake-build
  rm -rf "$fake"
  mkdir -p "$fake/hosts/desktop" "$fake/assets"
  cp "$root/games/zarimo" "$fake/hosts/desktop/zarimo"
  cp -a "$root/share/zarimo/." "$fake/assets/"
  local out
  out=$(cd "$work" && env -u ZARIMO_ASSET_DIR "$fake/hosts/desktop/zarimo" --headless \
    --data "$work/fake-data" --quit-after 0.1 2>&1) || fail "the app beside a build exited with $?"
  grep -qF "no asset folder: $fake/hosts/share/zarimo holds manifest.txt;" <<<"$out" ||
    fail "the installed app looked in a build's asset folder: $out"
  rm -rf "$fake" "$work/fake-data"
}

case "$what" in
  tree)
    cmake --install "$build" --prefix "$work/first" >"$work/install.txt" 2>&1 ||
      { cat "$work/install.txt"; fail "cmake --install failed"; }
    check_tree "$work/first"
    command -v desktop-file-validate >/dev/null || fail "desktop-file-validate missing (scripts/setup.sh)"
    desktop-file-validate "$work/first/share/applications/zarimo.desktop" ||
      fail "desktop-file-validate refused the entry"
    # Another prefix, without rebuilding: the app finds its assets relative to itself.
    cp -a "$work/first" "$work/copy"
    rm -rf "$work/first"
    mkdir -p "$work/elsewhere"
    status=0
    (
      cd "$work/elsewhere"
      env -u ZARIMO_ASSET_DIR -u XDG_DATA_HOME HOME="$work/home" XDG_PICTURES_DIR="$work/pictures" \
        "$work/copy/games/zarimo" --headless --verbose --seed 3 --data "$work/data" \
        --replay "$replay" --trace spa.trace --screenshot-after 12 --screenshot spa.png
    ) >"$work/run.txt" 2>&1 || status=$?
    [ "$status" -eq 0 ] || { tail -n 20 "$work/run.txt"; fail "the installed app exited with $status"; }
    grep -qF "pictures and sounds from $work/copy/share/zarimo" "$work/run.txt" ||
      { cat "$work/run.txt"; fail "the app did not read the copied share/zarimo"; }
    grep -q '^[0-9]* scene SpaView$' "$work/elsewhere/spa.trace" || fail "the replay did not reach the spa"
    if grep -q 'texture: cannot load' "$work/elsewhere/spa.trace"; then fail "pictures missing"; fi
    [ -s "$work/elsewhere/spa.png" ] || fail "no screenshot written"
    # Without the assets beside it the app says where it looked, once, and still runs.
    rm "$work/copy/share/zarimo/manifest.txt"
    (cd "$work/elsewhere" && env -u ZARIMO_ASSET_DIR "$work/copy/games/zarimo" --headless \
      --data "$work/data" --quit-after 0.2) >"$work/bare.txt" 2>&1 || fail "exited with $? without assets"
    grep -qF "no asset folder: $work/copy/share/zarimo" "$work/bare.txt" ||
      { cat "$work/bare.txt"; fail "no line naming the folder it looked in"; }
    [ "$(wc -l <"$work/bare.txt")" -eq 1 ] || { cat "$work/bare.txt"; fail "more than one line"; }
    ;;
  package)
    [ -f "$build/CPackConfig.cmake" ] || fail "no CPackConfig.cmake in $build"
    (cd "$work" && cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake") >"$work/cpack.txt" 2>&1 ||
      { cat "$work/cpack.txt"; fail "cpack failed"; }
    debs=("$work"/zarimo_*.deb)
    deb=${debs[0]}
    [ -f "$deb" ] || fail "no zarimo_*.deb made"
    dpkg-deb -x "$deb" "$work/root"
    check_tree "$work/root/usr"
    depends=$(dpkg-deb -f "$deb" Depends)
    [ -n "$depends" ] || fail "the package has no Depends"
    # The package names alone, one a line.
    names=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
    # Every library the app needs comes from a package named in Depends.
    for lib in $(objdump -p "$work/root/usr/games/zarimo" | awk '/NEEDED/ {print $2}'); do
      # (awk reads to the end: a reader that stops early makes the writer's SIGPIPE fail the
      # pipeline under pipefail, and set -e then ends the test without a word)
      path=$(ldconfig -p | awk -v l="$lib" '$1 == l && /x86-64/ && !found {print $NF; found = 1}')
      [ -n "$path" ] || fail "library $lib not found on this machine"
      pkg=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | awk -F: 'NR == 1 {print $1}') ||
        pkg=$(dpkg -S "$path" | awk -F: 'NR == 1 {print $1}')
      [ -n "$pkg" ] || fail "no package holds $path"
      grep -qxF "$pkg" <<<"$names" || fail "$lib ($pkg) is not in Depends: $depends"
    done
    # Only run-time packages: no compiler, build system or development headers.
    for tool in '.*-dev' 'gcc(-[0-9]+)?' 'g\+\+(-[0-9]+)?' 'clang.*' cmake ninja-build pkg-config \
      make binutils build-essential; do
      if grep -Eqx "$tool" <<<"$names"; then fail "build tool $tool in Depends: $depends"; fi
    done
    # Debian's own checks of the package: no error, no warning (informational tags and
    # overrides aside).
    command -v lintian >/dev/null || fail "lintian missing (scripts/setup.sh)"
    lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 ||
      { cat "$work/lintian.txt"; fail "lintian found problems"; }
    if grep -E '^[EW]: ' "$work/lintian.txt"; then fail "lintian found problems"; fi
    echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
    ;;
  *)
    fail "unknown check $what (tree or package)"
    ;;
esac
rm -rf "$work"
