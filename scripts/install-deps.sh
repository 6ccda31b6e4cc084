#!/bin/sh
# Installs the Debian packages that are missing, skipping those present.
#   install-deps.sh game   what building and running the game needs
#   install-deps.sh        that and what the tests, benchmarks, fuzzing and
#                          the ARM cross build need
set -e
GAME_PACKAGES="build-essential cmake pkg-config
libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev
libjpeg-dev fonts-urw-base35"
TEST_PACKAGES="clang libclang-rt-14-dev
libgtest-dev googletest libbenchmark-dev libinih-dev
fonts-dejavu-core xvfb xdotool x11-apps imagemagick valgrind vorbis-tools
libx11-dev x11-utils
g++-arm-linux-gnueabi qemu-user"

PACKAGES="$GAME_PACKAGES"
[ "${1:-}" = game ] || PACKAGES="$GAME_PACKAGES $TEST_PACKAGES"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $missing
