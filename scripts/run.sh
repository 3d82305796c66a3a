#!/usr/bin/env bash
# Sets up, builds the optimised program and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-release.sh --target accountbook
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting under a virtual X server (xvfb-run)."
  exec xvfb-run -a build/release/bin/accountbook "$@"
fi
exec build/release/bin/accountbook "$@"
