#!/bin/sh
# Renders every screenshot script at the three window shapes, day and night:
#   tests/look/scripts/shoot.sh BUILD_DIR OUT_DIR
# writes OUT_DIR/<width>x<height>/<script>_{day,night}.png.
set -e
build=$(cd "$1" && pwd); out=$2
here=$(cd "$(dirname "$0")" && pwd)
for size in 540x960 720x960 540x1260; do
    w=${size%x*}; h=${size#*x}
    mkdir -p "$out/$size"
    for script in "$here"/*.txt; do
        data=$(mktemp -d)
        quick=--quick-load
        case $(basename "$script") in splash*) quick= ;; esac
        (cd "$out/$size" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/tessaline" --headless \
            $quick --data-dir "$data" --width "$w" --height "$h" --script "$script" >/dev/null 2>&1) ||
            echo "failed: $script at $size" >&2
        rm -rf "$data"
    done
done
