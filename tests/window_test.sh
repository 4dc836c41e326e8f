#!/usr/bin/env bash
# Plays the real game in a real window, with real keys and no audio device.
# usage: window_test.sh PATH_OF_MOSSBAY PATH_OF_SWITCH_LAYOUT
set -euo pipefail

game=$(realpath "$1")
switch_layout=$(realpath "$2")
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

# refuses PROGRAM WORDS: it exits with 1 and one line that holds the words.
refuses() {
    local status=0
    timeout 60 "$1" 2>"$scratch/said" || status=$?
    [[ $status == 1 ]] || fail "it started without its $2, or ended with $status"
    [[ $(wc -l <"$scratch/said") == 1 ]] && grep -q "$2" "$scratch/said" || fail "it said: $(cat "$scratch/said")"
}

# damaged FILE WORDS COMMAND...: once COMMAND has damaged FILE of the data, the game refuses to start with
# a line that holds the words, and leaves the player's saved game as it was.
damaged() {
    local file=$1 words=$2
    shift 2
    cp "$data/$file" "$scratch/whole"
    (cd "$data" && "$@")
    XDG_DATA_HOME=$scratch/player refuses "$scratch/bin/mossbay" "$words"
    [[ $(ls "$scratch/player/mossbay") == savegame ]] && cmp -s "$scratch/player/mossbay/savegame" "$scratch/progress" ||
        fail "it touched the saved game when $words"
    mv "$scratch/whole" "$data/$file"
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

# cpu_over SECONDS: the ticks of processor time that the game takes meanwhile.
cpu_over() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$playing/stat")
    sleep "$1"
    after=$(awk '{print $14 + $15}' "/proc/$playing/stat")
    echo $((after - before))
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

data=$scratch/share/mossbay
mkdir "$scratch/share"
cp -r "$(dirname "$game")/../share/mossbay" "$data"
mkdir -p "$scratch/player/mossbay"
echo "the player's progress" | tee "$scratch/progress" >"$scratch/player/mossbay/savegame"
damaged sprites.tsv 'sprites.tsv:1: the columns' sed -i '1s/[0-9]*$/0/' sprites.tsv
damaged sprites.tsv 'sprites.tsv:2: the frames' sed -i '2s/\t[0-9]*/\t0/' sprites.tsv
damaged sprites.tsv 'sprites.tsv:3: a row has 11 fields' sed -i '3{N;s/\n/\t/}' sprites.tsv
damaged sprites.tsv 'sprites.tsv:4: an unknown sprite' sed -i '4s/^spr_/spr_@/' sprites.tsv
damaged sprites/spr_menu.png 'sprites.tsv:[0-9]*: sprites/spr_menu.png is cut short' truncate -s -1 sprites/spr_menu.png
damaged sounds.tsv 'sounds.tsv: [a-z_]* is missing' truncate -s 0 sounds.tsv
damaged sounds/msc_menu.wav 'sounds.tsv:[0-9]*: sounds/msc_menu.wav is cut short' truncate -s -2 sounds/msc_menu.wav
damaged rooms/00-start.toml 'rooms: rm_[a-z_]* is missing' rm rooms/00-start.toml
damaged rooms/00-start.toml 'rooms: rm_[a-z_]* is missing' truncate -s 0 rooms/00-start.toml
damaged rooms/01-first-crime-scene.toml '01-first-crime-scene.toml:[0-9]*: at must lie' \
    sed -i '0,/at = \[[0-9]*,/s//at = [nan,/' rooms/01-first-crime-scene.toml
damaged rooms/02-arcade.toml '02-arcade.toml:[0-9]*: size must lie from 1 to 512' \
    sed -i 's/\(view0 = .* size = \[\)256/\10/' rooms/02-arcade.toml

# A desktop with two layouts, German and then US, on the second: xdotool sends each key in the first
# layout that has it, so the switch during play is to German. A switch sends no new keyboard map.
setxkbmap -layout de,us
"$switch_layout" 1
start_game
xdotool getwindowgeometry "$window" | grep -q 1024x576 || fail "the window is not at the largest whole scale"
# Hidden, it draws nothing.
shown=$(cpu_over 3)
xdotool windowunmap --sync "$window"
hidden=$(cpu_over 3)
xdotool windowmap --sync "$window"
xdotool windowfocus --sync "$window"
((hidden * 3 < shown)) || fail "hidden, it took $hidden ticks in 3 seconds, and $shown when shown"
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'minimum size: 512 by 288' ||
    fail "the window may be made smaller than the game's own size"
# Back to the menu by the key marked Y on a German keyboard, where a US one has its Z: a letter
# counts where the layout in use writes it, even after a change during play, first to the other layout
# of the keyboard map, then to a new map.
german_y=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null | sed -n 's/^ *<AB01> = \([0-9]*\);.*/\1/p')
[[ -n $german_y ]] || fail "the keyboard has no key left of X"
# Enter chooses Play once the menu is up; the first act's card then writes the checkpoint.
press_until '[[ -s $saved_game ]]' Return
"$switch_layout" 0
xdotool key --delay 300 Escape "$german_y"
# Only the menu starts a new game, whose first act's card writes the checkpoint again.
rm "$saved_game"
setxkbmap us
press_until '[[ -s $saved_game ]]' Return
setxkbmap de
xdotool key --delay 300 Escape y
# Down to Quit, which alone answers Space there.
sleep 3
press_until '! kill -0 $playing 2>/dev/null' Down Down Down space
wait "$playing" || fail "the game ended with an error"
