#!/bin/sh
# Installs the Debian packages the build, the tests and the tools need,
# skipping those already present.
set -e
PACKAGES="build-essential cmake pkg-config clang libclang-rt-14-dev
libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev
libgtest-dev googletest libbenchmark-dev libinih-dev
fonts-dejavu-core fonts-urw-base35 libjpeg-dev xvfb xdotool x11-apps imagemagick valgrind vorbis-tools
libx11-dev x11-utils
g++-arm-linux-gnueabi qemu-user"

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
