#!/bin/sh
# Fuzzes the version and icon resource readers with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a clang build of their own seeded with PE fixtures and a
# small ELF program that carries the embedded resources.
#
#   tools/fuzz-version-reader.sh [SECONDS] [BUILD_DIR]
#
# SECONDS defaults to 60, BUILD_DIR to build-fuzz-version in the source tree. The corpus
# grows in BUILD_DIR/corpus; an input that fails is kept in BUILD_DIR/crashes and the script
# exits non-zero.
set -eu

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-"$root/build-fuzz-version"}

cmake -S "$root/tests/fuzz_version" -B "$build" -G "Unix Makefiles" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j4

mkdir -p "$build/corpus" "$build/crashes"
for seed in "$build"/seeds/*.dll "$build"/seeds/*.exe "$build/fuzz_seed_program"; do
  if [ -f "$seed" ]; then cp "$seed" "$build/corpus/"; fi
done
exec "$build/fuzz_version" -max_total_time="$seconds" -max_len=65536 \
  -artifact_prefix="$build/crashes/" "$build/corpus"
