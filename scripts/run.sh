#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
# Without a display it starts under a virtual X server (xvfb-run), which shows nothing:
# set DISPLAY to see the window.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

program=build/release/ui/glasscalc
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the calculator under xvfb-run (invisible)." >&2
  exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
