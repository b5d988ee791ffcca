#!/usr/bin/env bash
# Installs, through apt-get, the Debian packages the build needs that are not
# there yet. Fetches nothing when all are installed.
set -euo pipefail

packages=(
  g++ clang cmake ninja-build pkg-config make
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libpugixml-dev libfreetype-dev libharfbuzz-dev
  openjdk-17-jdk-headless
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev
  fonts-nanum fonts-nanum-extra fonts-ipafont-gothic fonts-noto-cjk fonts-noto-cjk-extra
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
