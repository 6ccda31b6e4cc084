#!/bin/sh
# The scripted game under ThreadSanitizer: frames paced so the logo, status
# and blinker threads and the mixer run beside the play, the menu and power
# save. Any report fails the test.
#   scripted_game.sh GAME_DIR SCRIPTED_GAME
set -u
GAME_DIR=$1 GAME=$2
WORK=$(mktemp -d /tmp/zantro-tsan-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
for d in pics sound data; do ln -s "$GAME_DIR/$d" "$WORK/$d"; done
mkdir "$WORK/save"
cat > "$WORK/script.txt" <<'SCRIPT'
pace 5
seed 3
updates 400
press 30 b
press 40 select
press 45 select
press 60 x
press 64 down
press 70 x
press 80 y
press 90 left
press 100 b
press 110 volup
hold 120 300 b
SCRIPT
cd "$WORK"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TSAN_OPTIONS="halt_on_error=1 exitcode=66" \
  "$GAME" script.txt > out.txt 2> err.txt
rc=$?
if [ $rc -ne 0 ] || grep -q "ThreadSanitizer" err.txt; then
  echo "scripted game ended with status $rc"
  cat err.txt
  exit 1
fi
grep -q "Main circle" out.txt
