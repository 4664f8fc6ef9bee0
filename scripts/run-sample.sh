#!/bin/bash
# Runs the main job on the bundled sample: builds the sample report (stored formulas over three monthly pages),
# then runs samples/sample.shl through ZaqW without a window (open, recalculate, check, export page 2 as text,
# save) and shows the exported text.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$build/sample"
mkdir -p "$out"
out=$(cd "$out" && pwd)
"$build/tests/tools/zaq_make_sample" "$out/sample.rep"
cp "$root/samples/sample.shl" "$out/sample.shl"
rm -f "$out/page2.txt"
zaqw=$(cd "$build/app" && pwd)/ZaqW
status=0
(cd "$out" && QT_QPA_PLATFORM=offscreen "$zaqw" "-sample.shl") || status=$?
echo "ZaqW exit code: $status"
if [ -f "$out/page2.txt" ]; then
    echo "page2.txt (B3:B6 the items, B7 their total, B8 the average):"
    iconv -f UTF-16 -t UTF-8 "$out/page2.txt"
    echo
fi
exit "$status"
