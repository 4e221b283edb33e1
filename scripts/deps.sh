#!/usr/bin/env bash
# Installs the Debian packages the project needs that are missing. This is the single list of
# what the build, the tests and the program need. Costs nothing when everything is installed.
#   scripts/deps.sh          packages to build, test and run
#   scripts/deps.sh bench    also the peer libraries the benchmarks compare against
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build ccache pkg-config
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # linear programmes the simplex tests check against
  libglpk-dev
  # platform layer, and Qt's own translations of the buttons and dialogs it draws
  qt6-base-dev zlib1g-dev qt6-translations-l10n
  # the program update: downloads over HTTPS, SHA-256 of the installer
  libcurl4-openssl-dev libssl-dev
  # display names of the interface languages
  libicu-dev
  # spreadsheet automation server: headless Calc and the UNO SDK (cppumaker, headers)
  libreoffice-calc-nogui libreoffice-dev
  # fonts that text is measured with, the same on every machine
  fonts-liberation2 fonts-dejavu-core
  # the Octave solver and the MATLAB automation server run GNU Octave's console program
  octave
  # an X server in memory for the tests that show real windows
  xvfb xauth
  # the installer: zip archives, and the checks and caches of desktop entries and file types
  libarchive-dev desktop-file-utils shared-mime-info
  # reading and writing the X clipboard in the clipboard tests, as another program does
  xclip
  # reading the animated GIF files back in the chart host's tests, as another program does
  python3-pil
)
if [[ "${1:-}" == "bench" ]]; then
  packages+=(libmuparser-dev libpagmo-dev libboost-dev libfann-dev libgif-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed' || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The compiler cache keeps both build trees warm, build/ and the sanitized build-san/ (about 0.2
# and 0.7 GB of the cache's compressed objects), beside the objects of other checkouts and
# earlier versions that CI's fresh clones reuse. ccache's 5 GB default leaves little room for
# those; a limit below 10 GB is raised to 10 GB, a larger one (or none, 0) is kept.
ccache_bytes=$(ccache --get-config max_size | numfmt --from=auto)
if ((ccache_bytes > 0 && ccache_bytes < 10000000000)); then
  ccache --max-size=10G > /dev/null
fi
