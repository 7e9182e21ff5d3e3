#!/usr/bin/env bash
# Builds Glyphane with its tests in build-tests/ and runs them all, the ones that drive the
# program under a virtual X server included.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-dependencies.sh --tests
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHANE_BUILD_TESTS=ON
cmake --build build-tests -j"$(nproc)"
ctest --test-dir build-tests --output-on-failure -j"$(nproc)"
