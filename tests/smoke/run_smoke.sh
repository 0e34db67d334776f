#!/usr/bin/env bash
# Starts the real program under a virtual X display, waits for the main window,
# closes it with the window's close request and expects exit status 0.
set -euo pipefail
program=$1
tool=$2

if [[ -z "${SMOKE_INSIDE_XVFB:-}" ]]; then
  export SMOKE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

unset QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

"$tool" wait "Vek Maze" 30
"$tool" close "Vek Maze"

status=0
timeout 20 tail --pid="$pid" -f /dev/null || { echo "the program did not end after its window closed"; exit 1; }
wait "$pid" || status=$?
trap - EXIT
if [[ $status -ne 0 ]]; then
  echo "the program ended with status $status"
  exit 1
fi
echo "started, showed \"Vek Maze\", closed with status 0"
