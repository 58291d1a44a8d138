#!/usr/bin/env bash
# The game and the stand-in as two processes on the real clock, tapped through a real (virtual) screen from
# the terms to the tutorial's first roll: real-window.sh BIN_DIR
set -euo pipefail
bin=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"

# Nothing of the machine's own desktop: no home, keychain, speakers or display.
unset WAYLAND_DISPLAY PULSE_SERVER XAUTHORITY "${!XDG_@}"
export HOME=$work XDG_RUNTIME_DIR=$work DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
export QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software QT_FORCE_STDERR_LOGGING=1 QT_ENABLE_HIGHDPI_SCALING=0

await() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    if ((SECONDS > deadline)); then echo "waited in vain: $*" && tail -n 30 ./*.log && exit 1; fi
    sleep 0.2
  done
}

# Taps a place in the window, unless the log already has the line that the tap should bring.
tap_for() {
  grep -qF "$1" game.log && return
  xdotool mousemove --window "$window" "$2" "$3" click 1
  return 1
}

find_window() { window=$(xdotool search --onlyvisible --pid "$game"); }

Xvfb -displayfd 3 -screen 0 800x1200x24 -nolisten tcp -noreset 3>display 2>screen.log &
"$bin/dornel-standin" --write-settings settings.json 2>standin.log &
await test -s display -a -s settings.json
export DISPLAY=:$(<display)

"$bin/dornel" --settings settings.json --data-dir data 2>game.log &
game=$!
await find_window
xdotool windowsize "$window" 540 960

await tap_for 'Joined SignupZone' 412 568
await tap_for 'Start Tutorial:FirstRoll' 270 545
await tap_for 'Start Tutorial:KeepSingles' 468 860

kill -0 $game
if grep 'Caught error' game.log; then exit 1; fi
