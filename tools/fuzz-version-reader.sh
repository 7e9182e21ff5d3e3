#!/bin/sh
# Fuzzes a reader of outside input with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a clang build of its own (tests/fuzz_version):
#   fuzz_version    the version and icon resource readers, seeded with the PE fixtures and a
#                   small ELF program that carries the embedded resources (the default);
#   fuzz_fonts      the font file reader, seeded with a small bitmap font;
#   fuzz_codepages  the code pages, seeded with a line of mixed text;
#   fuzz_pictures   the bitmap and icon readers, seeded with the program's own pictures.
#
#   tools/fuzz-version-reader.sh [SECONDS] [BUILD_DIR] [TARGET]
#
# SECONDS defaults to 60, BUILD_DIR to build-fuzz-version in the source tree. The corpus
# grows in BUILD_DIR/corpus-TARGET; an input that fails is kept in BUILD_DIR/crashes and the
# script exits non-zero.
set -eu

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-"$root/build-fuzz-version"}
target=${3:-fuzz_version}
seeds="$root/tests/fuzz_version/seeds"

cmake -S "$root/tests/fuzz_version" -B "$build" -G "Unix Makefiles" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j4

corpus="$build/corpus-$target"
mkdir -p "$corpus" "$build/crashes"
case "$target" in
  fuzz_version) set -- "$build"/seeds/*.dll "$build"/seeds/*.exe "$build/fuzz_seed_program" ;;
  fuzz_fonts) set -- "$seeds"/*.bdf ;;
  fuzz_codepages) set -- "$seeds"/*.txt ;;
  fuzz_pictures) set -- "$root"/resources/images/*.bmp "$root"/resources/images/*.ico ;;
  *) echo "no fuzz target $target" >&2; exit 2 ;;
esac
for seed in "$@"; do
  if [ -f "$seed" ]; then cp "$seed" "$corpus/"; fi
done
exec "$build/$target" -max_total_time="$seconds" -max_len=65536 \
  -artifact_prefix="$build/crashes/" "$corpus"
