#!/usr/bin/env bash
# Builds Glyphane in build/ and installs it, with its menu entry, metainfo, icons and manual
# page, or makes its Debian package.
#   tools/build-and-install.sh           installs under /usr/local (through sudo when needed)
#   tools/build-and-install.sh PREFIX    installs under PREFIX, e.g. ~/.local
#   tools/build-and-install.sh --deb     makes build/glyphane_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${1:-}" == "--deb" ]]; then
  tools/install-dependencies.sh --deb
else
  tools/install-dependencies.sh
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGLYPHANE_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"

if [[ "${1:-}" == "--deb" ]]; then
  cd build
  cpack -G DEB
  exit 0
fi

prefix=${1:-/usr/local}
run=()
if ! mkdir -p "$prefix" 2>/dev/null || [[ ! -w "$prefix" ]]; then
  run=(sudo)
fi
"${run[@]}" cmake --install build --prefix "$prefix"
