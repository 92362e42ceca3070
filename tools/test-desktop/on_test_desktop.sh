#!/usr/bin/env bash
# Runs a command on a desktop of its own: a virtual X server (Xvfb) with a window manager
# (openbox), so that windows get frames and title bars as on a learner's screen.
#   on_test_desktop.sh COMMAND [ARG...]     (DISPLAY is set for COMMAND)
set -euo pipefail
[ $# -gt 0 ] || { echo "Aufruf: on_test_desktop.sh BEFEHL [ARGUMENT...]" >&2; exit 2; }

fifo_dir="$(mktemp -d)"
xvfb_pid="" wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$fifo_dir"
}
trap cleanup EXIT

# Xvfb writes its display number into the pipe; the pipe stays open while it runs, or Xvfb dies.
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo_dir/display" 2>"$fifo_dir/xvfb.log" &
xvfb_pid=$!
exec 4<"$fifo_dir/display"
read -r -t 20 number <&4 || { echo "Xvfb startet nicht:" >&2; cat "$fifo_dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"

openbox --sm-disable >"$fifo_dir/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is ready when it has announced itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

"$@"
