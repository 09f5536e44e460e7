#!/usr/bin/env bash
# Installs every Debian 12 package Kalvox-Księga needs to build, run and test, on a machine that
# has none of them. Safe to run again: when everything is installed it does nothing (and needs no
# network); otherwise it runs apt-get update, then installs what is missing. Uses sudo only when
# not run as root.
set -euo pipefail

packages=(
    # build
    build-essential cmake pkg-config
    # Qt 6.4: Core, Gui, Widgets, PrintSupport (qt6-base-dev) and Charts. Qt Charts' CMake
    # package needs Qt6OpenGL's (libqt6opengl6-dev); Qt6Gui's needs the OpenGL headers (libgl-dev,
    # required) and looks for the Vulkan headers (libvulkan-dev); qt6-base-dev pulls in both, named
    # here so that the list says what the build uses. XKB (libxkbcommon-dev) is optional to Qt6Gui.
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libvulkan-dev
    # the offscreen platform for window tests and Qt's own Polish texts ("Tak", "Nie", "Anuluj")
    qt6-qpa-plugins qt6-translations-l10n
    # storage, Polish collation and code page 1250, ZIP backups, the start password's slow hash
    libsqlite3-dev libicu-dev libzip-dev libsodium-dev
    # tests and benchmarks; the command-line benchmarks time runs with hyperfine, measure peak
    # memory with GNU time and read the same rows with the sqlite3 shell as their floor
    libgtest-dev libbenchmark-dev hyperfine time sqlite3
    # the backup benchmark sets the program's archives beside Info-ZIP's zip and unzip
    zip unzip
    # Polish letters in PDF printouts; pdftotext for printout tests
    fonts-dejavu-core poppler-utils
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != installed ]]; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    echo "install-deps: all ${#packages[@]} packages are installed."
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "install-deps: missing packages (${missing[*]}); run this script as root or install sudo." >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
