#!/usr/bin/env bash
# Regenerates data/sample.mxa and data/sample.mxi from tools/sample.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$ROOT/build/sample
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOUNTRIX_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target make_sample_album -j "${MOUNTRIX_JOBS:-2}"
"$BUILD/tools/make_sample_album" --data "$ROOT/data" --out "$ROOT/data/sample.mxa"
