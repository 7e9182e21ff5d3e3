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

# The accessibility bus puts its socket in the runtime folder (else in the home folder): the
# display's own, so that sessions side by side never share it.
. "$(dirname "$0")/../support/private-display.sh"
start_private_display || exit 1

# Asking the session for the accessibility bus's address starts that bus.
dbus-run-session -- sh -c '
  if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "run-in-accessibility-session.sh: no accessibility bus here" >&2
    exit 77
  fi
  exec "$@"' sh "$@"
