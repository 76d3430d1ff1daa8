#!/usr/bin/env bash
# Runs a Windows program in a Wine prefix of the build's own, with no display. Each width has its prefix, and so its
# own registry and server: build/wine for 64-bit programs, build/wine32 for 32-bit ones.
#   tools/wine.sh [--32|--64] PROGRAM [ARGUMENT ...]     (--64 is the default)
#   tools/wine.sh [--32|--64] --start    makes the prefix if need be, and keeps its server up between programs
#   tools/wine.sh [--32|--64] --stop     ends everything that runs in the prefix
#   tools/wine.sh --can-run-32      succeeds when the kernel starts 32-bit programs, which the 32-bit prefix needs
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = --32 ]; then
    shift
    export WINEPREFIX="$root/build/wine32" WINEARCH=win32
    loader=wine
else
    [ "${1:-}" != --64 ] || shift
    export WINEPREFIX="$root/build/wine" WINEARCH=win64
    loader=wine64
fi
export WINEDEBUG="${WINEDEBUG:--all}" LC_ALL=C.UTF-8
# No offer to download .NET or a browser engine, no menu entries, and no debugger that waits after a crash.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
unset DISPLAY WAYLAND_DISPLAY
PATH="/usr/lib/wine:$PATH"

case "${1:-}" in
--start)
    mkdir -p "$WINEPREFIX"
    wineserver -k || true
    wineserver -w
    wineserver -p
    # The first program makes the prefix. COM's service starts here, or it would hold on to a test's output.
    "$loader" net start RpcSs </dev/null >"$WINEPREFIX/start.log" 2>&1
    # Windows has fonts for every script, and a new prefix has none. It gets those that the set-up installs, so that a
    # PDF draws the same glyphs here as on Linux.
    for font in /usr/share/fonts/truetype/liberation/LiberationSans-{Regular,Bold}.ttf \
        /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf /usr/share/fonts/opentype/noto/NotoSansCJK-{Regular,Bold}.ttc; do
        [ ! -f "$font" ] || ln -sf "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
    done
    ;;
--stop) [ ! -d "$WINEPREFIX" ] || wineserver -k || true ;;
--can-run-32)
    # Whether the kernel starts 32-bit programs shows only in starting one. Wine's 32-bit loader is such a program.
    wine --version >/dev/null 2>&1
    ;;
*) exec "$loader" "$@" ;;
esac
