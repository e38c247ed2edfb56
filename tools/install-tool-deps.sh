#!/usr/bin/env bash
# Installs what tools/gen_assets.py and tools/contact_sheet.py need (Debian packages only).
# The game and CI use the committed files under assets/, so only run this to regenerate them.
set -euo pipefail
pkgs=(
  python3 python3-cairo python3-pil python3-numpy
  sox libsox-fmt-mp3 lame pngquant optipng fontconfig
  fonts-comfortaa fonts-humor-sans fonts-liberation2
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
