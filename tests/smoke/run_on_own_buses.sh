#!/usr/bin/env bash
# Runs a command as a desktop session with a screen reader would run it, on
# buses of its own: a virtual X display, a session bus, and the accessibility
# bus that the session bus starts when first asked for it. Nothing of the
# session that runs the tests is used.
#
#   run_on_own_buses.sh <command> [arguments...]
set -euo pipefail

if [[ -z "${OWN_BUSES_DISPLAY:-}" ]]; then
  export OWN_BUSES_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
if [[ -z "${OWN_BUSES_SESSION:-}" ]]; then
  export OWN_BUSES_SESSION=1
  for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null ||
      { echo "$tool is missing: scripts/install-deps installs it"; exit 1; }
  done
  unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE QT_QPA_PLATFORM
  exec dbus-run-session -- "$0" "$@"
fi
exec "$@"
