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

# click_until WORDS FILE POINT...: clicks the points over and over until the file holds the words.
click_until() {
    until grep -qs "$1" "$data/$2"; do
        kill -0 $game 2>/dev/null || fail "the game ended by itself"
        ((SECONDS < 240)) || fail "waited in vain for: $1"
        for point in "${@:3}"; do xdotool mousemove $point click 1; done
        sleep 0.5
    done
}

# A click that comes too early or too late lands on the loading screen.
consent="392 242"
close_ad="610 30"
town="90 270"
click_until "Loaded the scene Home" log "$consent" "$close_ad"
# The guide is noted as seen when the loading screen lifts from the first map.
click_until SpawnObjectManagerGuide preferences.json "$town"

kill $game
wait $game || fail "the game did not end cleanly"
grep -q "Loaded the scene Town" "$data/log" || fail "the map was not the town"
! grep -q "Uncaught failure" "$data/log" || fail "there was an uncaught failure"
