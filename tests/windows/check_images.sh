#!/usr/bin/env bash
# Looks into the four DLLs of build/dist: what a test that loads them cannot see.
set -euo pipefail
cd "$(dirname "$0")/../../build/dist"
status=0

# expect WHAT ACTUAL EXPECTED
expect() {
    [ "$2" = "$3" ] && return
    echo "$dll: $1: \"$2\" instead of \"$3\"" >&2
    status=1
}

for target in win32:pei-i386 win64:pei-x86-64; do
    for dll in "${target%:*}"/{Orvelline,SorvaneEngine}.DLL; do
        headers=$(x86_64-w64-mingw32-objdump -p "$dll")
        expect machine "$(sed -n 's/.*file format //p' <<<"$headers")" "${target#*:}"
        expect exports "$(sed -n '/Name Pointer\] Table/,/^$/s/.*\[ *[0-9]*\] //p' <<<"$headers" | xargs)" \
            "DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer"
        expect "imports that Windows lacks" "$(sed -n 's/.*DLL Name: //p' <<<"$headers" |
            grep -viE '^(advapi32|bcrypt|kernel32|msvcrt|ole32|oleaut32)\.dll$')" ""
        expect protections "$(grep -oE 'DYNAMIC_BASE|NX_COMPAT' <<<"$headers" | xargs)" "DYNAMIC_BASE NX_COMPAT"
    done
done
exit $status
