#!/usr/bin/env bash
# Builds Glyphane with its tests in build-tests/ and runs them all, the ones that drive the
# program under a virtual X server included.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-dependencies.sh --tests
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHANE_BUILD_TESTS=ON
cmake --build build-tests -j"$(nproc)"
ctest --test-dir build-tests --output-on-failure -j"$(nproc)"

# The same tests once more built with AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-sanitizers/; any report fails the run. GLYPHANE_SKIP_SANITIZERS=1 leaves them out.
if [[ "${GLYPHANE_SKIP_SANITIZERS:-}" != 1 ]]; then
  cmake -S . -B build-sanitizers -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHANE_BUILD_TESTS=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
  cmake --build build-sanitizers -j"$(nproc)"
  ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-sanitizers --output-on-failure -j"$(nproc)"
fi

# The Windows program and its tests under Wine, where apt can give mingw-w64 and Wine
# (Debian's amd64 archive does). GLYPHANE_SKIP_WINDOWS=1 leaves them out.
if [[ "${GLYPHANE_SKIP_WINDOWS:-}" != 1 ]]; then
  if apt-cache show wine64 g++-mingw-w64-x86-64-posix doctest-dev >/dev/null 2>&1; then
    tools/build-windows.sh --test
  else
    echo "mingw-w64 or Wine cannot be installed here: the Windows build is left out."
  fi
fi
