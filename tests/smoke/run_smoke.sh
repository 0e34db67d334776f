#!/usr/bin/env bash
# Starts the real program under a virtual X display, waits for the main window,
# optionally opens another window from the Help menu with the keyboard, then
# closes the main window with the window's close request and expects the
# program to end with exit status 0. On a screen smaller than the main window,
# the window must first lie wholly on the screen. Under a window manager
# (openbox), the whole frame of the main window and of the licence window must
# lie on the screen, and the main window must stay where it settled. At a
# screen scale under openbox, the main window must be painted to its last
# row and column of pixels.
#
#   run_smoke.sh <program> <x11_window_tool>
#                [main-only|about|license|screen-<W>x<H>|openbox-<W>x<H>|openbox-scale-<factor>]
set -euo pipefail
program=$1
tool=$2
case_name=${3:-main-only}

# Alt+H opens the Help menu on "User Guide"; in it, Down skips the separator.
screen=1280x1024
keys=()
other=""
window_manager=""
scale=""
case $case_name in
  main-only) ;;
  about) keys=(Down Return); other="About" ;;
  license) keys=(Down Down Return); other="License Agreement" ;;
  screen-*) screen=${case_name#screen-} ;;
  openbox-scale-*)
    # Room for the whole window at any scale up to 300 %.
    screen=2800x2200
    window_manager=openbox
    scale=${case_name#openbox-scale-}
    ;;
  openbox-*)
    screen=${case_name#openbox-}
    window_manager=openbox
    keys=(Down Down Return)
    other="License Agreement"
    ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac

if [[ -z "${SMOKE_INSIDE_XVFB:-}" ]]; then
  export SMOKE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$@"
fi

unset QT_QPA_PLATFORM
pid=""
wm_pid=""
wm_home=""
cleanup() {
  if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
  if [[ -n $wm_pid ]]; then kill "$wm_pid" 2>/dev/null || true; fi
  if [[ -n $wm_home ]]; then rm -rf "$wm_home"; fi
}
trap cleanup EXIT

if [[ -n $window_manager ]]; then
  command -v "$window_manager" >/dev/null ||
    { echo "$window_manager is missing: scripts/install-deps installs it"; exit 1; }
  # Its own default settings, whatever the user running the tests has set.
  wm_home=$(mktemp -d)
  XDG_CONFIG_HOME=$wm_home HOME=$wm_home "$window_manager" --sm-disable >"$wm_home/log" 2>&1 &
  wm_pid=$!
  "$tool" wm 30 || { cat "$wm_home/log"; exit 1; }
fi

if [[ -n $scale ]]; then
  QT_SCALE_FACTOR=$scale "$program" &
else
  "$program" &
fi
pid=$!

"$tool" wait "Vek Maze" 30
if [[ $case_name == screen-* ]]; then
  "$tool" inside "Vek Maze" || { echo "the main window is not wholly on the screen"; exit 1; }
fi
settled=""
if [[ -n $window_manager ]]; then
  settled=$("$tool" framed "Vek Maze" 30) ||
    { echo "the main window's frame is not wholly on the screen: $settled"; exit 1; }
  echo "main window's $settled"
fi
if [[ -n $scale ]]; then
  "$tool" painted "Vek Maze" 10 ||
    { echo "at a scale of $scale the main window is not painted to its edges"; exit 1; }
fi
if [[ -n $other ]]; then
  "$tool" key "Vek Maze" alt+h
  "$tool" menu 10
  "$tool" key "Vek Maze" "${keys[@]}"
  "$tool" wait "$other" 10
fi
if [[ -n $window_manager && -n $other ]]; then
  other_frame=$("$tool" framed "$other" 10) ||
    { echo "the $other window's frame is not wholly on the screen: $other_frame"; exit 1; }
  echo "$other window's $other_frame"
  # The program opened that window after it had seen the main window framed:
  # anything it meant to do to the main window's place is done by now.
  now=$("$tool" framed "Vek Maze" 10) || true
  [[ $now == "$settled" ]] || { echo "the main window moved from its $settled to $now"; exit 1; }
fi
"$tool" close "Vek Maze"

status=0
timeout 20 tail --pid="$pid" -f /dev/null || { echo "the program did not end after its window closed"; exit 1; }
wait "$pid" || status=$?
pid=""
if [[ $status -ne 0 ]]; then
  echo "the program ended with status $status"
  exit 1
fi
echo "started, showed \"Vek Maze\"${other:+ and \"$other\"}, closed with status 0"
