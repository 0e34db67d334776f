#!/usr/bin/env bash
# Starts the real program under a virtual X display, waits for the main window,
# optionally opens another window from the Help menu with the keyboard, then
# closes the main window with the window's close request and expects the
# program to end with exit status 0.
#
#   run_smoke.sh <program> <x11_window_tool> [main-only|about|license]
set -euo pipefail
program=$1
tool=$2
case_name=${3:-main-only}

if [[ -z "${SMOKE_INSIDE_XVFB:-}" ]]; then
  export SMOKE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# Help menu: Alt+H opens it on "User Guide"; Down skips the separator.
case $case_name in
  main-only) keys=(); other="" ;;
  about) keys=(alt+h Down Return); other="About" ;;
  license) keys=(alt+h Down Down Return); other="License Agreement" ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac

unset QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

"$tool" wait "Vek Maze" 30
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
