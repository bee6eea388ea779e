#!/usr/bin/env bash
# The real game in a real window: clicks its way into a level, is ended with SIGTERM, and has saved; is started again
# and ended with SIGHUP, as when its terminal is closed, and quits as gently.
# usage: xvfb-run window_test.sh <build folder>
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'kill -KILL "${game:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# The driver shows the same screens, so it can tell where their buttons are.
centre_of() {
    printf '%s\n' "${@:2}" widgets | "$build/arvend-drive" --phone | tail -n 1 | python3 -c '
import json, sys
x, y, w, h = next(widget["rect"] for widget in json.load(sys.stdin)["widgets"] if widget["name"] == sys.argv[1])
print(x + w // 2, y + h // 2)' "$1"
}
toggle=$(centre_of Consent_Toggle 'step 120')
accept=$(centre_of Consent_Ok 'step 120')
start=$(centre_of Start 'step 120' 'click Consent_Toggle' 'click Consent_Ok' 'step 120')

click() {
    # shellcheck disable=SC2086  # two numbers
    xdotool mousemove --window "$window" $1 click 1
    sleep 0.4
}

# Clicks round after round until a file of the data folder holds that text.
click_until() {
    for _ in $(seq 100); do
        grep -qs "$2" "$data/$1" && return
        for point in "${@:3}"; do click "$point"; done
    done
    fail "$1 never came to hold $2"
}

# SDL loses D-Bus's error text when it finds no session bus.
export LSAN_OPTIONS=suppressions=$data/leaks:print_suppressions=0
echo leak:libdbus >"$data/leaks"
# Mesa's software driver keeps, for the whole run, a path that it looked up as it loaded.
echo leak:swrast_dri >>"$data/leaks"

# As a phone the game records analytics events, which tell how far it has come.
"$build/arvend" --phone --data-dir "$data" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name Arvend)

click_until analytics.jsonl gdpr_popup_ok "$toggle" "$accept"
click_until analytics.jsonl level_start "$start"

kill -TERM "$game"
wait "$game" || fail "The game ended with status $?"
grep -q '"Level_CurI": 0' "$data/prefs.json" || fail "The level was not saved"
grep -q '"Gdpr_Accept": 1' "$data/prefs.json" || fail "The consent was not saved"

"$build/arvend" --phone --data-dir "$data" &
game=$!
timeout 120 xdotool search --sync --onlyvisible --name Arvend >/dev/null
kill -HUP "$game"
wait "$game" || fail "On SIGHUP the game ended with status $?"
grep -q '"Gdpr_Accept": 1' "$data/prefs.json" || fail "The save was lost on SIGHUP"

# Without a display: one line, and a failure.
complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/arvend" --data-dir "$data" 2>&1) && fail "It ran without a display"
[[ $(wc -l <<<"$complaint") == 1 ]] || fail "Expected one line, not: $complaint"
echo "Played, and saved on SIGTERM and SIGHUP."
