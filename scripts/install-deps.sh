#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the tools and the client need.
# Quick when everything is already there.
set -euo pipefail

packages=(
  g++ cmake make pkg-config ccache git clang-format
  libsdl2-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0
  libopenal-dev libsndfile1-dev
  libpng-dev libjpeg-dev libwebp-dev libfreetype-dev libfontconfig-dev
  fonts-dejavu-core fonts-liberation2 fonts-wqy-microhei
  protobuf-compiler libprotobuf-dev
  libjsoncpp-dev libtinyxml2-dev libhtmlcxx-dev libminizip-dev zlib1g-dev
  libcurl4-openssl-dev libssl-dev uthash-dev libpcre2-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libplist-dev libtiff-dev libgif-dev
  clang libclang-rt-14-dev
  sox imagemagick webp
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
