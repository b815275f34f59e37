# What the scripts share: installing missing packages and building. Sourced, not run.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(
    g++ cmake ninja-build pkg-config ccache lld
    libcairo2-dev libpango1.0-dev libjpeg-dev libfmt-dev libpolyclipping-dev libgsf-1-dev zlib1g-dev libx11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation fonts-crosextra-carlito fonts-ipafont-gothic fonts-nanum fonts-dejavu-core
)
# The programs with which the tests read our files back and drive the viewer.
test_packages=(
    libreoffice-draw libreoffice-calc libreoffice-writer poppler-utils
    python3-xlrd python3-openpyxl python3-docx
    xvfb xauth xdotool
)
# The readers in which scripts/readers renders our metafiles, and what it scores them with.
reader_packages=(
    libreoffice-draw poppler-utils inkscape wine64 g++-mingw-w64-x86-64 python3-numpy python3-pil
)

# need PACKAGE...: installs those that are missing. Without apt it only names them.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Make sure that it has the equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures and builds in build/PRESET. In CI, warnings are errors.
build() {
    local preset=$1 werror=OFF
    shift
    [[ -z ${CI:-} ]] || werror=ON
    need "${build_packages[@]}"
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
    cmake --preset "$preset" -DZYR_WERROR=$werror --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
