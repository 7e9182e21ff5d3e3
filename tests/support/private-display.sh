# Sourced by the test scripts that need an X display of their own (sh): start_private_display
# starts Xvfb on a display it picks itself (written once it takes connections, so that runs
# side by side never collide), exports DISPLAY and a runtime folder of its own, and sets
# `xvfb` to the server's process. `scratch` is the caller's scratch folder.
start_private_display() {
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>/dev/null &
  xvfb=$!
  tries=0
  until [ -s "$scratch/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
      echo "Xvfb did not start" >&2
      return 1
    fi
    sleep 0.1
  done
  DISPLAY=:$(cat "$scratch/display")
  XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export DISPLAY XDG_RUNTIME_DIR
}
