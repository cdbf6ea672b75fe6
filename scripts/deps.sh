#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Installs only what is missing; safe to run again.
# --stamp FILE: when FILE says this script, as it is now, found every package installed, returns at
# once without asking dpkg; otherwise checks, installs, and then writes FILE.
set -euo pipefail

stamp=""
if [[ "${1:-}" == "--stamp" ]]; then stamp=$2; fi
self=$(readlink -f "${BASH_SOURCE[0]}")
if [[ -n "$stamp" && -f "$stamp" ]] && sha256sum --status -c "$stamp" 2>/dev/null; then exit 0; fi

PACKAGES=(
  # build and tests
  build-essential cmake ninja-build ccache lld pkg-config python3 clang-format
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # GUI, HTML views
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webchannel-dev
  libgl-dev xvfb xauth
  # the GUI tests' own X display: a window manager, xprop to see it ready and xwininfo to read where
  # windows are, and xdotool for keys and clicks that come through the X server
  openbox x11-utils xdotool
  # data, network, crypto (libbz2-dev: the database builder reads the compressed Unihan files)
  libbz2-dev
  libjsoncpp-dev libsqlcipher-dev sqlcipher libcurl4-openssl-dev
  libcrypto++-dev libssl-dev zlib1g-dev libxml2-dev libzip-dev
  # speech (libpcaudio-dev: the sound output espeak-ng itself plays through), fonts, character data
  # (rime-data-pinyin-simp: the lexicon the database builder measures characters and words with)
  libespeak-ng-dev espeak-ng-data libpcaudio-dev fonts-noto-cjk fontconfig unicode-data rime-data-pinyin-simp
  # stand-in servers and test peers
  libcpp-httplib-dev python3-aiosmtpd
  # the installed-program test: a client of its own for the server, the program found by parent
  curl procps
  # ODBC (the ADO stand-in) and the SQLite ODBC driver its tests use
  unixodbc-dev unixodbc libsqliteodbc
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [[ -n "$stamp" ]]; then
  mkdir -p "$(dirname "$stamp")"
  sha256sum "$self" >"$stamp"
fi
