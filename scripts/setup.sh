# Shared by ./play and ./check, which source it from the repository's root.

# Installs those packages of packages.txt that the machine lacks; apt is not touched when none is missing.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return 0
    fi
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]: configures the preset and builds the target, or everything.
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "$2"} | { [ -t 1 ] && show_progress || cat; }
}

# Keeps the build's progress on one line of the terminal, and passes everything else through.
show_progress() {
    local line
    while IFS= read -r line; do
        case "$line" in
            \[*/*\]*) printf '\r\033[KBuilding %s]' "${line%%]*}" ;;
            "ninja: no work to do.") ;;
            *) printf '\r\033[K%s\n' "$line" ;;
        esac
    done
    printf '\r\033[K'
}
