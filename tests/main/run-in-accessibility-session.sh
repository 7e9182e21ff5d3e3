#!/bin/sh
# Runs a program as a screen reader's desktop would: on an X display of its own, in a D-Bus
# session of its own whose accessibility bus is started, so that Qt's AT-SPI bridge switches
# on (with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 in the environment). Exits with 77, "skipped",
# where Xvfb, D-Bus or the accessibility bus is missing.
#   run-in-accessibility-session.sh PROGRAM [ARGUMENTS...]
set -eu
for tool in Xvfb dbus-run-session dbus-send; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run-in-accessibility-session.sh: no $tool here" >&2
    exit 77
  fi
done

scratch=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT

# Xvfb picks a free display itself and writes its number once it takes connections, so that
# runs side by side never collide.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>/dev/null &
xvfb=$!
tries=0
until [ -s "$scratch/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "run-in-accessibility-session.sh: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.1
done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY
# The accessibility bus puts its socket in the runtime folder (else in the home folder):
# one of its own, so that sessions side by side never share it.
XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR

# Asking the session for the accessibility bus's address starts that bus.
dbus-run-session -- sh -c '
  if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "run-in-accessibility-session.sh: no accessibility bus here" >&2
    exit 77
  fi
  exec "$@"' sh "$@"
