# Sourced by run.sh and test.sh.

APP_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev libpango1.0-dev libcairo2-dev libbox2d-dev libcurl4-openssl-dev
    nlohmann-json3-dev librsvg2-dev libpng-dev libpugixml-dev libstb-dev libmp3lame-dev libmpg123-dev espeak-ng flite
    fonts-sil-andika fonts-noto-core fonts-noto-cjk xdg-utils ca-certificates
    libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
)
TEST_PACKAGES=(clang-format clang-tidy xvfb xauth xdotool)

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. The build needs the equivalents of: $*" >&2
        return 0
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}
