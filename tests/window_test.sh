#!/usr/bin/env bash
# Plays the real game in a real window, with real keys and no audio device.
# usage: window_test.sh PATH_OF_MOSSBAY
set -euo pipefail

game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch SDL_AUDIODRIVER=none
# The desktop's own libraries (D-Bus, for one) keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY SDL_VIDEODRIVER DISPLAY
saved_game=$XDG_DATA_HOME/mossbay/savegame
cd /

fail() {
    echo "window test: $1" >&2
    exit 1
}

# refuses PROGRAM WORDS: it exits non-zero with one line that holds the words.
refuses() {
    if timeout 60 "$1" 2>"$scratch/said"; then fail "it started without its $2"; fi
    [[ $(wc -l <"$scratch/said") == 1 ]] && grep -q "$2" "$scratch/said" || fail "it said: $(cat "$scratch/said")"
}

# presses KEYS... until the command in $done succeeds.
press_until() {
    local done=$1
    shift
    for _ in $(seq 400); do
        if eval "$done"; then return; fi
        xdotool key --delay 120 "$@"
        sleep 0.2
    done
    fail "waited in vain for: $done"
}

start_game() {
    "$game" &
    playing=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$playing")
    xdotool windowfocus --sync "$window"
}

refuses "$game" display
mkdir "$scratch/bin"
cp "$game" "$scratch/bin/mossbay"
refuses "$scratch/bin/mossbay" sprites.tsv

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
for _ in $(seq 300); do [[ -s $scratch/display ]] || sleep 0.1; done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY

start_game
xdotool getwindowgeometry "$window" | grep -q 1024x576 || fail "the window is not at the largest whole scale"
# Enter chooses Play once the menu is up; the first act's card then writes the checkpoint.
press_until '[[ -s $saved_game ]]' Return
# Back to the menu, and down to Quit, which alone answers Space there.
xdotool key --delay 300 Escape y
sleep 3
press_until '! kill -0 $playing 2>/dev/null' Down Down Down space
wait "$playing" || fail "the game ended with an error"
