#!/usr/bin/env bash
# Draws the emblem, the logo and the icon sizes. Run by hand when the artwork changes; the
# results are committed (configuration/icons, web/shell/assets, windows/icons).
set -euo pipefail
cd "$(dirname "$0")/.."
IM=/usr/bin/convert
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

# Emblem: a bold "N" made of two pillars and a diagonal, shaded blue to green.
$IM -size 256x256 gradient:'#1d4ed8-#16a34a' -rotate -45 -gravity center -extent 256x256 "$tmp/grad.png"
$IM -size 256x256 xc:none -fill white \
  -draw "roundrectangle 24,20 92,236 18,18" \
  -draw "roundrectangle 164,20 232,236 18,18" \
  -draw "polygon 36,36 92,20 220,220 164,236" "$tmp/mask.png"
$IM "$tmp/grad.png" "$tmp/mask.png" -alpha off -compose copy-opacity -composite "PNG32:$tmp/emblem.png"

mkdir -p configuration/icons web/shell/assets
for s in 32 128; do $IM "$tmp/emblem.png" -resize ${s}x${s} "PNG32:configuration/icons/${s}x${s}.png"; done
$IM "$tmp/emblem.png" -resize 256x256 "PNG32:configuration/icons/128x128@2x.png"
$IM "$tmp/emblem.png" -resize 512x512 "PNG32:configuration/icons/icon.png"
$IM "$tmp/emblem.png" -define icon:auto-resize=256,64,48,32,24,16 configuration/icons/icon.ico
$IM "$tmp/emblem.png" -resize 512x512 "configuration/icons/icon.icns" 2>/dev/null ||
  cp configuration/icons/icon.png configuration/icons/icon.icns

# Logo: the emblem and the word mark, 478 by 134, transparent background.
$IM -size 478x134 xc:none \
  \( "$tmp/emblem.png" -resize 110x110 \) -geometry +10+12 -composite \
  -font DejaVu-Sans-Bold -pointsize 68 -fill '#0f2a4a' -annotate +132+92 'Norvane' \
  "PNG32:web/shell/assets/logo.png"
