# Shared by scripts/run and scripts/test: install what is missing, then
# configure and build. Safe to run again; each step skips work already done.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Debian/Ubuntu packages the build, the program and the tests need.
PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-svg-dev qt6-charts-dev
    libqt6opengl6-dev
    qt6-documentation-tools qt6-qpa-plugins libqt6sql6-sqlite libgl-dev
    fonts-comic-neue fonts-liberation2 poppler-utils clang-format
    appstream desktop-file-utils shared-mime-info qt6-l10n-tools qt6-translations-l10n
    libxlsxwriter-dev libreoffice-calc-nogui unzip
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

install_packages() {
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installing: $missing"
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing \
        || { as_root apt-get update && as_root env DEBIAN_FRONTEND=noninteractive \
                 apt-get install -y --no-install-recommends $missing; }
}

build_preset() {
    local preset=$1 dir=$2
    cd "$ROOT"
    [ -f "$dir/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset"
}
