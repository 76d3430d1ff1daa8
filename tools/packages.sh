# The Debian packages that ./run and ./check need, and a function that installs the missing ones. Source this file.

# The fonts are those from which a PDF draws what Helvetica lacks.
RUN_PACKAGES=(g++ cmake ninja-build pkg-config libssl-dev libpugixml-dev nlohmann-json3-dev libstb-dev
    libcpp-httplib-dev duktape-dev libcli11-dev zlib1g-dev fonts-liberation fonts-dejavu-core fonts-noto-cjk)
NATIVE_PACKAGES=("${RUN_PACKAGES[@]}" ccache mold libgtest-dev libgmock-dev clang-format clang-tidy poppler-utils qpdf)
BROWSER_PACKAGES=("${RUN_PACKAGES[@]}" ccache chromium libgtest-dev libgmock-dev poppler-utils)
NODE_PACKAGES=(nodejs npm)  # unless Node.js came from elsewhere
# The sample pages' comparison also builds the development server.
WINDOWS_PACKAGES=("${RUN_PACKAGES[@]}" ccache libgtest-dev libgmock-dev googletest g++-mingw-w64-i686-posix
    g++-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev libwine-dev wine wine64 wine32:i386)
FUZZ_PACKAGES=("${RUN_PACKAGES[@]}" libgtest-dev libgmock-dev clang libclang-rt-14-dev)
BENCH_PACKAGES=("${RUN_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev)
IMAGE_PACKAGES=(python3-pil fonts-liberation fonts-noto-cjk)  # for tools/draw_images.py

need_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Make sure that you have the equivalents of: $*" >&2
        return 0
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    # A package of another architecture, such as 32-bit Wine, needs that architecture added first.
    local architecture
    for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/.*://p' | sort -u); do
        { dpkg --print-architecture; dpkg --print-foreign-architectures; } | grep -qx "$architecture" ||
            "${sudo[@]}" dpkg --add-architecture "$architecture"
    done
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
