#!/usr/bin/env bash
# Runs a 64-bit Windows program in a Wine prefix of the build's own, with no display.
#   tools/wine.sh PROGRAM [ARGUMENT ...]
#   tools/wine.sh --start    makes the prefix if need be, and keeps its server up between programs
#   tools/wine.sh --stop     ends everything that runs in the prefix
set -euo pipefail
WINEPREFIX="$(cd "$(dirname "$0")/.." && pwd)/build/wine"
export WINEPREFIX WINEARCH=win64 WINEDEBUG="${WINEDEBUG:--all}" LC_ALL=C.UTF-8
# No offer to download .NET or a browser engine, no menu entries, and no debugger that waits after a crash.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
unset DISPLAY WAYLAND_DISPLAY
PATH="/usr/lib/wine:$PATH"

case "$1" in
--start)
    mkdir -p "$WINEPREFIX"
    wineserver -k || true
    wineserver -w
    wineserver -p
    # The first program makes the prefix. COM's service starts here, or it would hold on to a test's output.
    wine64 net start RpcSs </dev/null >"$WINEPREFIX/start.log" 2>&1
    ;;
--stop) wineserver -k || true ;;
*) exec wine64 "$@" ;;
esac
