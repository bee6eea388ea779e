#!/usr/bin/env bash
# Installs those of the project's Debian 12 packages that this machine lacks.
set -euo pipefail

packages=(
    # build
    g++ cmake ninja-build ccache mold pkg-config python3 jsonnet
    # libraries
    libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev libstb-dev libsdl2-dev libgles-dev libfreetype-dev
    libopenal-dev libcurl4-openssl-dev libsimdjson-dev
    # drawing, also without a graphics card
    libegl1 libegl-mesa0 libgl1-mesa-dri
    fonts-comfortaa fonts-wqy-microhei fonts-material-design-icons-iconfont
    # tests
    libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth xdotool
)

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
