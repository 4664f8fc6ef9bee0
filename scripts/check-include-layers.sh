#!/bin/bash
# Checks the include layers of the core: no core folder includes QtGui, QtWidgets or another window module, and
# each folder includes only itself and the folders below it. Prints every offending line; exit 1 when any.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each core folder and the folders it may include, itself first.
declare -A allowed=(
    [platform]="platform"
    [model]="model platform"
    [calc]="calc model platform"
    [command]="command calc model platform"
    [document]="document command calc model platform"
    [exchange]="exchange calc model platform"
    [services]="services exchange calc model platform"
    [audit]="audit model platform"
)

# The class headers of Qt's window modules, found in Qt's own include folders.
qt_include=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
window_modules="QtGui QtWidgets QtPrintSupport QtSvg QtSvgWidgets QtOpenGL QtOpenGLWidgets QtQuick QtQml"
window_headers=$(mktemp)
trap 'rm -f "$window_headers"' EXIT
for module in $window_modules; do
    echo "$module"
    if [ -d "$qt_include/$module" ]; then ls "$qt_include/$module"; fi
done | sort -u >"$window_headers"

failed=0
for folder in "${!allowed[@]}"; do
    if [ ! -d "$folder" ]; then continue; fi
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        text=${rest#*:}
        if [[ $text =~ \#[[:space:]]*include[[:space:]]*\<([^>]+)\> ]]; then
            header=${BASH_REMATCH[1]}
            first=${header%%/*}
            if grep -qxF "$first" "$window_headers"; then
                echo "$file:$line: window header <$header> in the core folder $folder"
                failed=1
            fi
        elif [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            header=${BASH_REMATCH[1]}
            if [[ $header != */* ]]; then continue; fi # a header beside the file
            top=${header%%/*}
            ok=0
            for permitted in ${allowed[$folder]}; do
                if [ "$top" = "$permitted" ]; then ok=1; fi
            done
            if [ $ok -eq 0 ]; then
                echo "$file:$line: \"$header\" is above the layer of $folder"
                failed=1
            fi
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' "$folder" || true)
done
exit $failed
