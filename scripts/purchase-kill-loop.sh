#!/usr/bin/env bash
# Kills the game (SIGKILL) at random moments while it buys with gold, again and again, and checks
# after each kill that the next start finds every save whole and no purchase half saved: the gold
# on disk must be the starting gold less the price of exactly what the progress files say was
# bought. Needs python3 for the checks.
#
# usage: scripts/purchase-kill-loop.sh [KILLS] [BUILD_DIR]   (default: 300 kills of build/lane-defence)
# KILL_WINDOW_MS (default 50-250) is when, after the start, the kill may come: the whole script
# takes about 220 ms of a Release-like build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
kills=${1:-300}
game=${2:-$root/build}/lane-defence
window=${KILL_WINDOW_MS:-50-250}
earliest=${window%-*}
latest=${window#*-}
[[ -x "$game" ]] || { echo "no game at $game: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$work/purchases.txt
{
    echo "seconds 3.5" # start-up, until the first level is loaded
    echo "unlock trap 1"
    for _ in 1 2 3 4; do
        echo "frames 1"
        echo "upgrade base"
        echo "frames 1"
        echo "upgrade energy"
    done
} > "$script"

check() { # data folder → "ok", or what is wrong; the state it found goes to standard error
    python3 - "$1" "$root/assets" <<'PY'
import json, pathlib, sys
data, assets = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
START_GOLD = 100000
def load(path):
    text = path.read_text()
    if not text:
        raise ValueError(f"{path} is empty")
    return json.loads(text)
def table(path, key):
    return {int(k): v["PriceData"]["GoldCoinPrice"] for k, v in load(assets / path)["fields"][key].items()}
try:
    for path in data.rglob("*.json"):
        load(path)  # no torn or empty save anywhere
    if (data / "save-journal.json").exists():
        print("a journal is left after the next start"); sys.exit()
    gold = load(data / "GameData.json")["GoldCoins"]
    base = load(data / "Bases/d29f94d7-b84e-4726-be4a-16b30f6be558.json")["PersistentIndexInProperties"]
    energy = load(data / "Energies/917ad15e-e238-4ba2-9cef-31bd1346d153.json")["PersistentIndexInProperties"]
    hammer = load(data / "Traps/11382853-baee-46b0-bf0e-67c48cb7ffb8.json")["Unlocked"]
except Exception as error:  # a file missing, torn or not a record
    print(f"a save is not whole: {error}"); sys.exit()
bases, energies = table("bases/StoneAgeBase.json", "BaseStatsMap"), table("energy/StoneAgeEnergy.json", "EnergyStatsMap")
spent = sum(bases[level] for level in range(1, base + 1)) + sum(energies[level] for level in range(1, energy + 1))
spent += load(assets / "traps/Hammer.json")["fields"]["UnlockPrice"] if hammer else 0
print(f"gold {gold} base {base} energy {energy} hammer {hammer}", file=sys.stderr)
if gold > START_GOLD - spent:
    print(f"a free purchase: gold {gold}, but {spent} was spent")
elif gold < START_GOLD - spent:
    print(f"gold lost: gold {gold}, but only {spent} was spent")
else:
    print("ok")
PY
}

journals=0 leftovers=0 bought=0
for ((kill = 1; kill <= kills; ++kill)); do
    data=$work/data
    rm -rf "$data" && mkdir -p "$data"
    echo '{"CurrentTimeline":0,"CurrentLevel":0,"GoldCoins":100000}' > "$data/GameData.json"
    "$game" --headless --data-dir "$data" --script "$script" > /dev/null 2>&1 &
    pid=$!
    sleep "$(awk -v a="$earliest" -v b="$latest" -v r="$RANDOM" 'BEGIN { printf "%.3f", (a + (b - a) * r / 32767) / 1000 }')"
    if kill -KILL "$pid" 2> /dev/null; then
        wait "$pid" 2> /dev/null || true
    else # it ended before the kill: only a whole run of the script may
        status=0
        wait "$pid" || status=$?
        [[ $status -eq 0 ]] || { echo "kill $kill: the game failed on its own with status $status" >&2; exit 1; }
    fi
    [[ -e "$data/save-journal.json" ]] && journals=$((journals + 1))
    compgen -G "$data/**/*.tmp-*" > /dev/null || compgen -G "$data/*.tmp-*" > /dev/null && leftovers=$((leftovers + 1))
    # The next start finishes what the kill left, then quits and saves as a player would.
    echo quit | "$game" --headless --data-dir "$data" > /dev/null 2>&1
    verdict=$(check "$data" 2> "$work/state")
    if [[ "$verdict" != ok ]]; then
        echo "kill $kill: $verdict ($(cat "$work/state"))" >&2
        exit 1
    fi
    grep -q "hammer True" "$work/state" && bought=$((bought + 1))
done
echo "$kills kills, no free purchase and no torn file; $journals left a purchase's journal for the next start," \
     "$leftovers left a temporary file, $bought had unlocked the hammer"
