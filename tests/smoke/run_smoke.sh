#!/usr/bin/env bash
# Starts the real program under a virtual X display, waits for the main window,
# optionally opens another window from the Help menu with the keyboard, then
# closes the main window with the window's close request and expects the
# program to end with exit status 0. On a screen smaller than the main window,
# the window must first lie wholly on the screen.
#
#   run_smoke.sh <program> <x11_window_tool> [main-only|about|license|screen-<W>x<H>]
set -euo pipefail
program=$1
tool=$2
case_name=${3:-main-only}

# Help menu: Alt+H opens it on "User Guide"; Down skips the separator.
screen=1280x1024
keys=()
other=""
case $case_name in
  main-only) ;;
  about) keys=(alt+h Down Return); other="About" ;;
  license) keys=(alt+h Down Down Return); other="License Agreement" ;;
  screen-*) screen=${case_name#screen-} ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac

if [[ -z "${SMOKE_INSIDE_XVFB:-}" ]]; then
  export SMOKE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$@"
fi

unset QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

"$tool" wait "Vek Maze" 30
if [[ $case_name == screen-* ]]; then
  "$tool" inside "Vek Maze" || { echo "the main window is not wholly on the screen"; exit 1; }
fi
if [[ -n $other ]]; then
  "$tool" key "Vek Maze" "${keys[@]}"
  "$tool" wait "$other" 10
fi
"$tool" close "Vek Maze"

status=0
timeout 20 tail --pid="$pid" -f /dev/null || { echo "the program did not end after its window closed"; exit 1; }
wait "$pid" || status=$?
trap - EXIT
if [[ $status -ne 0 ]]; then
  echo "the program ended with status $status"
  exit 1
fi
echo "started, showed \"Vek Maze\"${other:+ and \"$other\"}, closed with status 0"
