#!/usr/bin/env bash
# Starts the game's program, given as the argument, in a real window, and clicks its way from the launch into the town.
set -u
[[ ${2:-} == --on-xvfb ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 640x360x24' "$0" "$1" --on-xvfb

data=$(mktemp -d)
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$1" --size 640x360 --data-dir "$data" 2>"$data/log" &
game=$!
trap 'kill $game 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    cat "$data/log"
    echo "FAILED: $*"
    exit 1
}

# The guide is first shown, and noted as seen, when the loading screen lifts from a map.
in_town() {
    grep -qs SpawnObjectManagerGuide "$data/preferences.json"
}

until in_town; do
    kill -0 $game 2>/dev/null || fail "the game ended by itself"
    ((SECONDS < 240)) || fail "the town was not reached"
    # The town's card on the home menu. A click that comes too early lands on the loading screen.
    xdotool mousemove 90 270 click 1
    sleep 0.5
done

kill $game
wait $game || fail "the game did not end cleanly"
grep -q "Loaded the scene Town" "$data/log" || fail "the map was not the town"
! grep -q "Uncaught failure" "$data/log" || fail "there was an uncaught failure"
