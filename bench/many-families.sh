#!/usr/bin/env bash
# Runs the main window benchmark with many font families installed and no others, as people
# who keep a character chart open all day have them: COUNT families (1 000 unless told) made
# from DejaVu Sans under new names, in the build folder. Runs under Xvfb when there is no
# display.
#   bench/many-families.sh [COUNT]      after tools/build-and-test.sh (or a build in $BUILD)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-dependencies.sh --bench
count=${1:-1000}
build=${BUILD:-build-tests}
folder=$build/bench/families-$count
# Debian's own Python, which python3-fonttools serves.
/usr/bin/python3 bench/fonts/make_families.py "$folder" "$count"
export FONTCONFIG_FILE=$PWD/$folder/fonts.conf
# fontconfig's cache, made once, so that no run pays for scanning the files.
command -v fc-cache >/dev/null && fc-cache "$folder/fonts" >/dev/null 2>&1 || true
if [[ -z "${DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/mainwindow/bench_mainwindow"
fi
exec "$build/bench/mainwindow/bench_mainwindow"
