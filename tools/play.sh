#!/usr/bin/env bash
# Starts the game for `make play`; the arguments after the build folder are
# the host's options (make play ARGS="--lang 2 --software").
#   - a window backend and a display: the game in its window, until it is closed;
#   - a window backend, no display: the window on a virtual display (Xvfb)
#     for 600 frames (10 s), and a picture of its last frame;
#   - no window backend, or neither display nor Xvfb: a headless run of 600
#     frames, which draws nothing.
# With --headless among the options the host runs as they say.
set -euo pipefail
build=${1:-build}
shift || true
host="$build/dunmare"
frames=600
shot="$build/play.png"

# Where the save goes, as the host decides it; the host's options may name
# another folder, another picture and another length (theirs come last, so
# they win).
save_dir="${XDG_DATA_HOME:-${HOME:-/tmp}/.local/share}/dunmare"
headless=0
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case ${args[i]} in
    --) break ;;
    --save-dir=*) save_dir=${args[i]#--save-dir=} ;;
    --save-dir) [[ $((i + 1)) -lt ${#args[@]} ]] && save_dir=${args[i + 1]} ;;
    --screenshot=*) shot=${args[i]#--screenshot=} ;;
    --screenshot) [[ $((i + 1)) -lt ${#args[@]} ]] && shot=${args[i + 1]} ;;
    --frames=*) frames=${args[i]#--frames=} ;;
    --frames) [[ $((i + 1)) -lt ${#args[@]} ]] && frames=${args[i + 1]} ;;
    --headless) headless=1 ;;
  esac
done
echo "make play: the save is ${save_dir%/}/RIVOREVIVA; for a throw-away one: make play ARGS=\"--save-dir \$(mktemp -d)\"" >&2

if [[ $headless -eq 1 ]]; then
  exec "$host" "$@"
fi

if "$host" --has-window >/dev/null 2>&1; then
  if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec "$host" "$@"
  fi
  echo "make play: no display (DISPLAY and WAYLAND_DISPLAY are not set), so no window can be seen here." >&2
  if command -v xvfb-run >/dev/null 2>&1; then
    length="${frames} frames"
    [[ $frames =~ ^[0-9]{1,9}$ ]] && ((10#$frames % 60 == 0)) && length+=" ($((10#$frames / 60)) s)"
    echo "make play: playing ${length} in a window on a virtual display (Xvfb) instead;" >&2
    echo "make play: a picture of the last frame goes to $shot." >&2
    status=0
    xvfb-run -a -s "-screen 0 1280x1024x24" "$host" --frames "$frames" --screenshot "$shot" "$@" || status=$?
    if [[ $status -eq 0 ]]; then
      echo "make play: look at $shot; another moment, e.g. the training battle:" >&2
      echo "  make play ARGS=\"--save-dir \$(mktemp -d) --frames 1200 --script host/examples/tutorial-battle.txt\"" >&2
    fi
    exit $status
  fi
  echo "make play: and xvfb-run is missing (apt-get install xvfb xauth)." >&2
else
  echo "make play: this build has no window backend (the SDL2 packages were missing when it was configured)." >&2
fi
echo "make play: running the game headless instead: ${frames} frames as fast as they go, drawing nothing;" >&2
echo "make play: the lines below are its log (--dump-at F prints the screen's node tree after frame F)." >&2
# The window's drawing flags mean nothing here.
rest=()
for a in "$@"; do
  [[ $a == --software || $a == --stats ]] || rest+=("$a")
done
exec "$host" --headless --frames "$frames" "${rest[@]}"
