#!/usr/bin/env bash
# Builds Glyphane in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGLYPHANE_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)" --target glyphane
exec build/glyphane
