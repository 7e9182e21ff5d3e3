#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Glyphane needs, where they are
# missing: as root directly, otherwise through sudo; where neither can, it says what to
# install and stops.
#   tools/install-dependencies.sh          what building and running needs
#   tools/install-dependencies.sh --tests  that, and what the tests need as well
#   tools/install-dependencies.sh --bench  that, and what the benchmarks' font sets need
#   tools/install-dependencies.sh --deb    that, and what making the Debian package needs
#   tools/install-dependencies.sh --windows  that, and what building glyphane.exe and its
#                                            installer and running them and their tests
#                                            under Wine needs
set -euo pipefail

# xdg-utils is the desktop's opener, which the about box's web link goes to; ICU gives the
# characters' names (Qt already runs on it, so it adds no library to an installed system);
# Qt's SVG module draws the desktop's icons at build time.
packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
          libfontconfig-dev libfreetype-dev libicu-dev fonts-dejavu-core
          binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 xdg-utils)
if [[ "${1:-}" == "--tests" ]]; then
  # Xvfb and xdotool drive the program from outside; locales-all gives the tests the
  # locales they format dates and numbers in; xclip reads the real clipboard; D-Bus and
  # the accessibility bus carry what a screen reader hears; openbox frames the windows as a
  # desktop's window manager does; gdb shows where a program that never showed its window
  # is stuck; desktop-file-utils, appstream and groff-base check the installed menu entry,
  # metainfo and manual page, and dpkg-dev (with file) lets cpack name the Debian package's
  # library dependencies, which lintian then checks as Debian does. doctest is the framework
  # of the toolkit's contract suite, which the Windows build runs as well. weston, Qt's Wayland
  # platform and wl-clipboard run the program on a Wayland desktop.
  packages+=(xvfb xauth xdotool x11-utils xclip locales-all dbus at-spi2-core openbox gdb
             desktop-file-utils appstream groff-base dpkg-dev file lintian doctest-dev
             weston qt6-wayland wl-clipboard)
fi
if [[ "${1:-}" == "--bench" ]]; then
  # The benchmarks make many font families from DejaVu Sans under new names; the shared
  # outside measure (guibench) builds its probe of X's damage reports.
  packages+=(xvfb xauth python3 python3-fonttools gcc libx11-dev libxdamage-dev)
fi
if [[ "${1:-}" == "--deb" ]]; then
  # cpack asks dpkg-shlibdeps which packages hold the libraries the program links.
  packages+=(dpkg-dev file)
fi

if [[ "${1:-}" == "--windows" ]]; then
  # mingw-w64's POSIX-threads compilers cross-compile the Windows program; Wine runs it and
  # its tests, on the virtual X server, with its own fonts (raster fonts among them); doctest
  # is the tests' framework, header-only; wixl makes the installer (msitools, from the same
  # source, reads its tables back for its test: msiinfo).
  packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
             wine64 fonts-wine doctest-dev xvfb xauth wixl msitools)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "Glyphane needs these Debian packages; install them as root:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${run[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
