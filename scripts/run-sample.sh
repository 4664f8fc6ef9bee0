#!/bin/bash
# Runs the main job on the bundled sample.
set -euo pipefail
build=${1:-build}
out="$build/sample"
mkdir -p "$out"
"$build/tests/tools/zaq_make_sample" "$out/sample.rep"
