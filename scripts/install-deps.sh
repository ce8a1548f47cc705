#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running, testing and packaging the calculator
# need. Run as root (or with sudo available); packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  xvfb xauth fonts-noto-cjk fonts-arphic-uming fonts-arphic-ukai fonts-liberation2 fonts-symbola
  # The sheet's third face, for the superscripts, brackets and check marks Liberation lacks.
  fonts-dejavu-core fonts-dejavu-extra
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev
  libcli11-dev nlohmann-json3-dev unzip libzip-dev libexpat1-dev
  # Debian's xlsxwriter.pc links -lz, but libxlsxwriter-dev does not pull in zlib's headers.
  libxlsxwriter-dev zlib1g-dev
  # tcmalloc, glasscheck's allocator: its PDF sheets are laid out on several threads.
  libgoogle-perftools-dev
  clang libclang-rt-14-dev clang-format
  poppler-utils imagemagick locales
  # cpack's Debian generator reads the programs' libraries with file and dpkg-shlibdeps.
  file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# apt and dpkg report every package they fetch, unpack and set up: kept in a log that is shown
# only when the install fails. Their errors go to standard error and stay visible.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
if ! { "${sudo_cmd[@]}" apt-get update -qq &&
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log"; then
  echo "Installing the packages failed; the last lines apt printed:" >&2
  tail -n 30 "$log" >&2
  exit 1
fi
echo "Installed."
