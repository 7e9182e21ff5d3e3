#!/bin/sh
# The program on a Wayland desktop: Qt's Wayland platform on weston, nested in an X server of
# its own so that the compositor has a seat (a keyboard, and a clipboard that wl-paste reads).
# The program starts and draws, names itself by the desktop id, opens the about box with F1
# and closes it with Escape, and Ctrl+C and Ctrl+Shift+C put their formats on the clipboard;
# it is still running at the end, and the compositor reported no protocol error. What the
# program asks of the compositor is read from Wayland's own log of its requests
# (WAYLAND_DEBUG). Exits with 77, "skipped", where weston, Xvfb, xdotool, wl-clipboard or
# Qt's Wayland platform is missing.
#   check-on-wayland.sh PROGRAM APP_ID
set -u
program=$1 id=$2
for tool in Xvfb weston xdotool wl-paste; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "no $tool here: skipped"
    exit 77
  fi
done

scratch=$(mktemp -d)
xvfb= weston= glyphane=
trap 'for p in $glyphane $weston $xvfb; do kill "$p" 2>/dev/null; done; rm -rf "$scratch"' EXIT

. "$(dirname "$0")/../support/private-display.sh"
start_private_display || exit 1

weston --backend=x11-backend.so --socket=glyphane --width=1024 --height=768 --idle-time=0 \
  >"$scratch/weston.log" 2>&1 &
weston=$!

# Runs the command every tenth of a second until it succeeds, for ten seconds at the most.
within_ten_seconds() {
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || return 1
    sleep 0.1
  done
}
# How many lines of the program's log of its requests hold `pattern`, and whether more than
# `count` do.
logged() { grep -c "$1" "$scratch/program.log"; }
logged_more_than() { [ "$(logged "$1")" -gt "$2" ]; }
requested() { within_ten_seconds logged_more_than "$1" 0; }

within_ten_seconds test -S "$XDG_RUNTIME_DIR/glyphane" ||
  { echo "weston did not start"; cat "$scratch/weston.log"; exit 1; }
export WAYLAND_DISPLAY=glyphane
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >"$scratch/program.log" 2>&1 &
glyphane=$!
if ! requested 'wl_surface@[0-9]*\.attach'; then
  if grep -q 'Could not find the Qt platform plugin "wayland"' "$scratch/program.log"; then
    echo "no Qt Wayland platform (qt6-wayland) here: skipped"
    exit 77
  fi
  echo "the program drew nothing"
  tail -20 "$scratch/program.log"
  exit 1
fi

status=0
fail() {
  echo "$1"
  status=1
}
grep -q "set_app_id(\"$id\")" "$scratch/program.log" ||
  fail "the app id is not $id: $(grep -o 'set_app_id([^)]*)' "$scratch/program.log")"

# The keys go to the compositor's window, which hands them to the program's.
compositor=$(xdotool search --name 'Weston Compositor' | head -1)
keys() { xdotool key --window "$compositor" --delay 100 "$@"; }
sleep 1
keys F1
requested 'set_title("A Propos")' || fail "F1 opened no about box"
closed='xdg_toplevel@[0-9]*\.destroy'
destroyed=$(logged "$closed")
keys Escape
within_ten_seconds logged_more_than "$closed" "$destroyed" || fail "Escape did not close the about box"
# The compositor gives the keyboard to no window once the box has gone: its window switcher
# (Super+Tab) gives it back to the main window, as a user's click would.
keys super+Tab

# Each copy hands the compositor a new selection, offered in its formats.
selection='wl_data_device@[0-9]*\.set_selection(wl_data_source'
copied() {
  before=$(logged "$selection")
  keys "$1"
  within_ten_seconds logged_more_than "$selection" "$before"
}
# "A", typed into the character box (the third stop from the grid), then back to the grid.
keys Tab Tab Tab A shift+Tab shift+Tab shift+Tab
copied ctrl+c || fail "Copy Char (Ctrl+C) put nothing on the clipboard"
copied ctrl+shift+c || fail "Copy Font (Ctrl+Shift+C) put nothing on the clipboard"
for type in text/rtf text/html text/plain; do
  grep -q "offer(\"$type\")" "$scratch/program.log" || fail "Copy Font offered no $type"
done

# Read back as another program reads it (wl-paste takes the keyboard's focus: last).
pasted() { wl-paste --no-newline --type "$1" 2>/dev/null; }
pasted text/rtf | grep -q '^{\\rtf1' || fail "the clipboard's text/rtf is no RTF: $(pasted text/rtf | head -c 60)"
pasted text/html | grep -qi '<html\|<span\|<font' || fail "the clipboard's text/html is no HTML"
[ "$(pasted text/plain)" = A ] || fail "the clipboard's text is not A: $(pasted text/plain)"

kill -0 "$glyphane" 2>/dev/null || fail "the program ended"
if grep -q 'Protocol error\|error [0-9]*:' "$scratch/program.log"; then
  fail "the compositor reported an error: $(grep 'rror' "$scratch/program.log" | head -3)"
fi
[ "$status" = 0 ] && echo "on Wayland: drawn, app id $id, about box, both copies"
exit $status
