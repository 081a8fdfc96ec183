#!/bin/sh
# Plays bench/whole-level.txt headless RUNS times (default 7), each in a fresh data folder with a
# returning player's record, and prints the median and minimum of the time from process start to
# the end of the first frame, of the level's wall time with that start-up left out, and of the wall
# time per simulated frame; and the level's speed (simulated seconds per wall second, start-up left
# out) at the median.
# usage: bench/level.sh GAME_EXECUTABLE [RUNS]
set -eu
game=$1
runs=${2:-7}
here=$(dirname "$0")
results=$(mktemp)
trap 'rm -f "$results"' EXIT
i=0
while [ "$i" -lt "$runs" ]; do
    data=$(mktemp -d)
    # A returning player: a new one meets the tutorial, which stands the game still.
    printf '%s\n' '{"CurrentTimeline":0,"CurrentLevel":0,"Gems":10,"GoldCoins":20,"SilverCoins":20,"CoinMultiplierType":0,"TutorialPlayed":true,"EvolveTutorialPlayed":true,"FreeSkip":false}' >"$data/GameData.json"
    line=$("$game" --headless --script "$here/whole-level.txt" --data-dir "$data" 2>/dev/null | tail -1)
    rm -rf "$data"
    field() { printf '%s\n' "$line" | sed -n "s/.*\"$1\":\([-0-9.eE+]*\).*/\1/p"; }
    simulated=$(field simulatedSeconds)
    wall=$(field wallSeconds)
    first=$(field firstFrameSeconds)
    if [ -z "$simulated" ] || [ -z "$wall" ] || [ -z "$first" ]; then
        echo "level.sh: the game printed no timing: $line" >&2
        exit 1
    fi
    echo "$simulated $wall $first" >>"$results"
    i=$((i + 1))
done
awk -v runs="$runs" '
    { simulated = $1; startup[NR] = $3 * 1000; level[NR] = $2 - $3; frame[NR] = ($2 - $3) / (simulated * 60) * 1e6 }
    function sort(a,   i, j, t) { for (i = 2; i <= NR; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t } }
    function median(a) { return NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }
    END {
        sort(startup); sort(level); sort(frame)
        printf "whole level headless, %d runs, %.1f simulated seconds each  median      min\n", runs, simulated
        printf "  start-up: process start to the first frame (ms)      %9.1f %9.1f\n", median(startup), startup[1]
        printf "  the level, start-up left out (ms)                    %9.1f %9.1f\n", median(level) * 1000, level[1] * 1000
        printf "  wall time per simulated frame of 1/60 s (us)         %9.2f %9.2f\n", median(frame), frame[1]
        printf "  simulated seconds per wall second, at the median     %9.0f\n", simulated / median(level)
    }' "$results"
