#!/usr/bin/env bash
# Installs what tools/gen_assets.py and tools/contact_sheet.py need (Debian packages only).
# The game and CI use the committed files under assets/, so only run this to regenerate them.
set -euo pipefail
pkgs=(
  python3 python3-cairo python3-pil python3-numpy
  sox libsox-fmt-mp3 lame pngquant optipng fontconfig
  fonts-comfortaa fonts-humor-sans fonts-liberation2
)
bash "$(dirname "$0")/../scripts/apt-install-missing.sh" "${pkgs[@]}"
