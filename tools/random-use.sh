#!/usr/bin/env bash
# The random-use test at length: COUNT actions (10 000 unless told) from SEED on a virtual X
# server, built with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitizers/,
# printing the process's resident memory every 1 000 actions.
#   tools/random-use.sh [COUNT] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-dependencies.sh --tests
cmake -S . -B build-sanitizers -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHANE_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-sanitizers -j"$(nproc)" --target tst_randomuse glyphane_make_test_fonts
ctest --test-dir build-sanitizers -R test_fonts_setup >/dev/null
config=$(grep -rho 'FONTCONFIG_FILE=[^;"]*' build-sanitizers/tests | head -1 || true)
export ${config:-FONTCONFIG_FILE=/etc/fonts/fonts.conf}
export GLYPHANE_RANDOM_ACTIONS=${1:-10000} GLYPHANE_RANDOM_SEED=${2:-20261218}
export GLYPHANE_RANDOM_REPORT=1000 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
# Leaks of the libraries' own objects are named in the suppressions, each with its reason.
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec xvfb-run -a -s "-screen 0 1280x1024x24" build-sanitizers/tests/main/tst_randomuse
