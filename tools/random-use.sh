#!/usr/bin/env bash
# The random-use test at length: COUNT actions (10 000 unless told) from SEED on a virtual X
# server, printing the process's resident memory every 1 000 actions. Built with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitizers/, or with --release
# as the tests are, optimised and without sanitizers, in build-tests/, for memory figures
# as users' programs have them.
#   tools/random-use.sh [--release] [COUNT] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-sanitizers
flags=(-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer"
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined")
if [[ "${1:-}" == --release ]]; then
  build=build-tests
  flags=()
  shift
fi
tools/install-dependencies.sh --tests
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHANE_BUILD_TESTS=ON "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target tst_randomuse glyphane_make_test_fonts
ctest --test-dir "$build" -R test_fonts_setup >/dev/null
config=$(grep -rho 'FONTCONFIG_FILE=[^;"]*' "$build"/tests | head -1 || true)
export ${config:-FONTCONFIG_FILE=/etc/fonts/fonts.conf}
export GLYPHANE_RANDOM_ACTIONS=${1:-10000} GLYPHANE_RANDOM_SEED=${2:-20261218}
export GLYPHANE_RANDOM_REPORT=1000 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
# Leaks of the libraries' own objects are named in the suppressions, each with its reason.
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build"/tests/main/tst_randomuse
