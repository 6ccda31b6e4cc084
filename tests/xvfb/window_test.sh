#!/bin/sh
# The real game in a real X server: start it, play a few keys, take a
# screenshot, close the window; the game must end with status 0.
#   window_test.sh GAME_DIR XCLOSE OUT_DIR
set -u
GAME_DIR=$1 XCLOSE=$2 OUT=$3
mkdir -p "$OUT"
WORK=$(mktemp -d /tmp/zantro-x11-XXXXXX)
trap 'kill $XPID 2>/dev/null; rm -rf "$WORK"' EXIT
for d in pics sound data; do ln -s "$GAME_DIR/$d" "$WORK/$d"; done
mkdir "$WORK/save"

# A display number nobody uses.
n=90
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
export DISPLAY=:$n
i=0; until xdpyinfo >/dev/null 2>&1 || [ $i -ge 50 ]; do sleep 0.1; i=$((i + 1)); done

cd "$WORK"
SDL_AUDIODRIVER=dummy "$GAME_DIR/zantro" > out.txt 2> err.txt &
GAME=$!
i=0; until grep -q "Main circle" out.txt 2>/dev/null || [ $i -ge 300 ]; do sleep 0.1; i=$((i + 1)); done
grep -q "Main circle" out.txt || { echo "game did not start"; cat out.txt err.txt; exit 1; }

WIN=$(xdotool search --maxdepth 1 --onlyvisible --name '' 2>/dev/null | head -n 1)
[ -n "$WIN" ] && xdotool windowfocus "$WIN" 2>/dev/null
sleep 1
for k in Left Down Down Right b; do xdotool key --delay 120 "$k"; sleep 0.15; done
sleep 1
import -window root "$OUT/window.png" || { echo "no screenshot"; exit 1; }

"$XCLOSE" || { echo "no window to close"; exit 1; }
i=0; while kill -0 $GAME 2>/dev/null && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
if kill -0 $GAME 2>/dev/null; then echo "game still running after close"; kill -9 $GAME; exit 1; fi
wait $GAME
rc=$?
[ $rc -eq 0 ] || { echo "game ended with status $rc"; cat err.txt; exit 1; }
grep -q "Main circle" out.txt
