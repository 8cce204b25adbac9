#!/bin/bash
# The layers point down only: platform -> shell -> world -> puzzles, games,
# rewards -> app. Fails on an include that points up, on a weak symbol, and on
# the old stand-in folder coming back.
src="${1:?usage: check_layers.sh SOURCE_DIR}/src"
status=0
upward() {   # layer, then the layers above it
    local layer=$1
    shift
    local above
    above=$(IFS='|'; echo "$*")
    if grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($above)/" "$src/$layer"; then
        echo "check_layers: $layer/ includes from a layer above it ($*)"
        status=1
    fi
}
upward platform shell world puzzles games rewards app
upward shell world puzzles games rewards app
upward world puzzles games rewards app
upward puzzles app
upward games app
upward rewards app
if grep -rnE '__attribute__[[:space:]]*\(\(weak|#pragma[[:space:]]+weak|\bWEAK\b' "$src"; then
    echo "check_layers: weak definitions"
    status=1
fi
if [ -e "$src/stubs" ]; then
    echo "check_layers: src/stubs/ is back"
    status=1
fi
if grep -rln 'SDL' "$src" --include='*.cpp' --include='*.h' | grep -v "^$src/platform/" | xargs -r grep -lnE '#[[:space:]]*include[[:space:]]*[<"]SDL'; then
    echo "check_layers: SDL included outside src/platform/"
    status=1
fi
exit $status
