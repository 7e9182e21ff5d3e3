#!/usr/bin/env bash
# Cross-compiles the Windows program, build-win64/glyphane.exe, with mingw-w64, and makes its
# installer and its portable zip beside it.
#   tools/build-windows.sh         installs what it needs and builds glyphane.exe, the
#                                  installer glyphane-<version>-x64.msi and the zip
#   tools/build-windows.sh --test  builds its tests as well and runs them under Wine, on a
#                                  virtual X server
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-dependencies.sh --windows
tests=OFF
[[ "${1:-}" == "--test" ]] && tests=ON
cmake -S . -B build-win64 -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DGLYPHANE_BACKEND=win32 \
  -DGLYPHANE_BUILD_TESTS=$tests
cmake --build build-win64 -j"$(nproc)"
echo "Built build-win64/glyphane.exe and, beside it, the installer and the zip:"
ls build-win64/glyphane-*-x64.msi build-win64/glyphane-*-x64.zip
if [[ $tests == ON ]]; then
  xvfb-run -a ctest --test-dir build-win64 --output-on-failure
fi
