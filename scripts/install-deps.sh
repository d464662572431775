#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the tools and the client need, with
# --no-install-recommends. Quick when everything is already there.
# As root it installs them; otherwise through sudo when sudo may run without a password. Without
# either it names the missing packages and exits 2. It waits while another install holds the
# package manager's lock.
set -euo pipefail
source "$(dirname "$0")/common.sh"
answer_standard_options "$@"
[ $# -eq 0 ] || refuse "unexpected argument $1"

packages=(
  g++ cmake make ninja-build pkg-config ccache git clang-format clang lld
  libsdl2-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0
  libopenal-dev libsndfile1-dev
  libpng-dev libjpeg-dev libwebp-dev libfreetype-dev libfontconfig-dev
  fonts-dejavu-core fonts-liberation2 fonts-wqy-microhei
  protobuf-compiler libprotobuf-dev
  libjsoncpp-dev libtinyxml2-dev libhtmlcxx-dev libminizip-dev zlib1g-dev
  libcurl4-openssl-dev libssl-dev uthash-dev libpcre2-dev libcpp-httplib-dev
  libgtest-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libplist-dev libtiff-dev libgif-dev
  uuid-dev
  desktop-file-utils appstream man-db
  sox
  xvfb xauth libx11-dev
)

missing() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

install() {
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            sudo=(sudo -n)
        else
            echo "install-deps: these packages are missing; install them as root:" >&2
            echo "  apt-get install --no-install-recommends $*" >&2
            exit 2
        fi
    fi
    # -o DPkg::Lock::Timeout waits for the lock another install holds instead of failing at once.
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "$@"
}

mapfile -t needed < <(missing "${packages[@]}")
[ ${#needed[@]} -eq 0 ] || install "${needed[@]}"

# clang's sanitizer and fuzzer runtimes are packaged per clang version.
clang_major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
mapfile -t needed < <(missing "libclang-rt-$clang_major-dev")
[ ${#needed[@]} -eq 0 ] || install "${needed[@]}"
