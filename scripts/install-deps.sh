#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need; skips what is already there.
set -euo pipefail
pkgs=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libcurl4-openssl-dev nlohmann-json3-dev libcpp-httplib-dev libssl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev openssl
  xvfb xauth
)
bash "$(dirname "$0")/apt-install-missing.sh" "${pkgs[@]}"
