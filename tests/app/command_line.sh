#!/usr/bin/env bash
# Runs the game's program, given as the argument, the ways in which it has to refuse or to end.
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*"
    exit 1
}

# refuses WORDS COMMAND...: the command fails with one line, which holds the words.
refuses() {
    local output
    output=$("${@:2}" 2>&1) && fail "${*:2} succeeded"
    [[ $output == rubbleyard:*$1* && $output != *$'\n'* ]] || fail "${*:2} said: $output"
}

"$game" --help | grep -q -- --data-dir || fail "--help"
"$game" --version | grep -qE '^rubbleyard [0-9.]+$' || fail "--version"
refuses --loud "$game" --loud
for size in 800 800x 800x600x 0x0 -800x600 99999999999x600; do refuses --size "$game" "--size=$size"; done
refuses "no display" "$game" --data-dir "$scratch"
cp "$game" "$scratch/alone"
refuses "app package is missing" "$scratch/alone"

SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout --preserve-status --kill-after 60 4 \
    "$game" --size 320x180 --data-dir "$scratch/data" || fail "SIGTERM did not end the game cleanly"
