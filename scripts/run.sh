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
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi
echo "No display found: starting the calculator under xvfb-run (invisible)." >&2
# xvfb-run keeps its X authority file in a folder of its own, which it leaves behind when it
# is interrupted (Ctrl-C): it gets a folder of ours instead, removed however this script ends.
# Without a desktop session there is no runtime folder either, and Qt would make one in /tmp.
session_dir=$(mktemp -d)
trap 'rm -rf "$session_dir"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$session_dir}
xvfb-run -a -f "$session_dir/Xauthority" "$program" "$@"
