#!/usr/bin/env bash
# Starts the game: in a window when the SDL2 backend is built and a display is
# there, otherwise headless with a message saying why.
set -euo pipefail
build=${1:-build}
host="$build/dunmare"
shift || true
if "$host" --has-window >/dev/null 2>&1; then
  if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec "$host" "$@"
  fi
  echo "No display found (DISPLAY is not set): cannot open the game window." >&2
  echo "Running the game headless for 10 seconds instead." >&2
else
  echo "This build has no window backend yet: running the game headless for 10 seconds." >&2
fi
exec "$host" --headless --frames 600 "$@"
