#!/bin/sh
# The real game in a real X server. First a short play: start it, play a few
# keys, take a screenshot, close the window. Then each menu screen in a game
# of its own: open it, close the window (SIGTERM once) while it is open. The
# window must be named "Zantro", and every game must end by itself with
# status 0, writing neither the settings file nor a saved game on the close.
#   window_test.sh GAME_DIR XCLOSE OUT_DIR
set -u
GAME_DIR=$1 XCLOSE=$2 OUT=$3
mkdir -p "$OUT"
ROOT=$(mktemp -d /tmp/zantro-x11-XXXXXX)
XPID= GAME= RUN=start WORK=$ROOT
trap '[ -n "$GAME" ] && kill -9 $GAME 2>/dev/null; [ -n "$XPID" ] && kill $XPID 2>/dev/null; rm -rf "$ROOT"' EXIT

fail() {
    echo "$RUN: $*"
    cat "$WORK/out.txt" "$WORK/err.txt" 2>/dev/null
    exit 1
}

# The server takes a display number nobody uses and writes it once it is
# ready, so two tests started together never share one; it must not reset
# when its last client leaves, or the next game finds no display.
Xvfb -displayfd 3 -noreset -screen 0 640x480x24 -nolisten tcp 3> "$ROOT/display" >/dev/null 2>&1 &
XPID=$!
i=0; until [ -s "$ROOT/display" ] || [ $i -ge 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$ROOT/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$ROOT/display")

# start_game NAME: the game in a working folder of its own, its window focused.
start_game() {
    RUN=$1 WORK=$ROOT/$1
    mkdir -p "$WORK/save"
    for d in pics sound data; do ln -s "$GAME_DIR/$d" "$WORK/$d"; done
    cd "$WORK" || fail "no working folder"
    xdpyinfo >/dev/null 2>&1 || fail "the X server $DISPLAY is gone"
    SDL_AUDIODRIVER=dummy "$GAME_DIR/zantro" > out.txt 2> err.txt &
    GAME=$!
    i=0; until grep -q "Main circle" out.txt 2>/dev/null || [ $i -ge 300 ]; do sleep 0.1; i=$((i + 1)); done
    grep -q "Main circle" out.txt || fail "game did not start"
    WIN=$(xdotool search --maxdepth 1 --onlyvisible --name '^Zantro$' 2>/dev/null | head -n 1)
    [ -n "$WIN" ] || fail "no window captioned Zantro"
    xdotool windowfocus "$WIN" 2>/dev/null
    sleep 1
}

keys() {
    for k in "$@"; do xdotool key --delay 120 "$k"; sleep 0.15; done
}

# end_game close|term: the window's close button or SIGTERM; the game must
# end by itself (a hung game is killed outright) with status 0.
end_game() {
    before=$(cksum save/* 2>/dev/null)
    t0=$(date +%s.%N)
    if [ "$1" = term ]; then
        kill -TERM $GAME
    else
        "$XCLOSE" || fail "no window to close"
    fi
    i=0; while kill -0 $GAME 2>/dev/null && [ $i -lt 300 ]; do sleep 0.05; i=$((i + 1)); done
    if kill -0 $GAME 2>/dev/null; then kill -9 $GAME; GAME=; fail "game still running after the $1"; fi
    wait $GAME
    rc=$?
    GAME=
    echo "$RUN: ended $(awk "BEGIN { printf \"%.2f\", $(date +%s.%N) - $t0 }") s after the $1"
    [ $rc -eq 0 ] || fail "game ended with status $rc"
    [ ! -e zantro.cfg ] || fail "the settings file was written"
    [ "$(cksum save/* 2>/dev/null)" = "$before" ] || fail "a saved game was written"
}

start_game play
keys Left Down Down Right b
sleep 1
import -window root "$OUT/window.png" || fail "no screenshot"
end_game close

# Menu items from the top: New, Load, Save, Options, Rules. Y first saves a
# game to slot 8 so the load screen has a row.
screen_run() { # NAME CLOSE|TERM KEY...
    name=$1 how=$2
    shift 2
    start_game "$name"
    keys "$@"
    sleep 1.2
    import -window root "$OUT/window-$name.png" || fail "no screenshot"
    end_game "$how"
}
screen_run newgame close x b
screen_run load close y x Down b
grep -q "SaveList.Count 1" "$WORK/out.txt" || fail "the load screen did not open"
screen_run save close x Down Down b
screen_run options close x Down Down Down b
grep -q "SkinList.Count" "$WORK/out.txt" || fail "the options screen did not open"
screen_run rules close x Down Down Down Down b
screen_run newgame-sigterm term x b
exit 0
