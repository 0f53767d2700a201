#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Quiet when everything is already there; uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  libbullet-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libvorbis-dev
  libepoxy-dev libgl1-mesa-dri libegl1 libegl-mesa0
  fonts-wqy-microhei
  libglm-dev nlohmann-json3-dev libsqlite3-dev
  libcurl4-openssl-dev libssl-dev libasio-dev libzip-dev
  libstb-dev libcli11-dev libcpp-httplib-dev libimgui-dev
  clang
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-apps sqlite3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then SUDO="sudo"; else
    echo "error: need root or sudo to install: ${missing[*]}" >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
