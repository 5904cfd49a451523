#!/usr/bin/env bash
# Draws the six icon sizes of the Windows executable from the application icon. Run by hand when
# the artwork changes; the results in windows/icons are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
IM=/usr/bin/convert
for size in 16 24 32 48 64 256; do
  "$IM" configuration/icons/icon.png -resize "${size}x${size}" -strip \
    "PNG32:windows/icons/icon-${size}.png"
done
