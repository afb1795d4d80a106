#!/usr/bin/env bash
# Installs, with apt-get, whatever this machine still lacks to build, run and test
# Brambleden. Idempotent: when everything is there it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins
  libgl-dev libxcb1-dev libxcb-image0-dev libxcb-randr0-dev
  libcurl4-openssl-dev curl
  # Documents open with the user's programs for their types: GIO, and the MIME
  # database it reads the types from.
  libglib2.0-dev shared-mime-info
  # The Album reads large PNGs row by row; the tests write PNGs of every kind.
  libpng-dev
  # The root wallpaper is decoded band by band.
  libjpeg-dev
  # The installed applications' desktop entries are read with GIO.
  libglib2.0-dev
  xvfb xdotool x11-utils x11-xserver-utils
  # Other programs' windows in the end-to-end tests of the taskbar and the struts.
  xterm
  g++-mingw-w64-x86-64
  # The Windows desktop (scripts/windows-qt.sh): Qt and libpng cross-built with the
  # posix-thread compilers from Debian's sources, fetched with apt-get source and
  # unpacked by dpkg-source; zlib as Debian ships it for MinGW.
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev perl xz-utils
  # 64-bit Wine alone (no i386 architecture needed) runs the Windows builds in
  # the tests; with no recommends it brings no desktop session along.
  wine wine64
  fonts-dejavu-core
  # The fuzz targets of the readers of outside input (bench/fuzz): clang with
  # libFuzzer and the sanitizers' runtime.
  clang libclang-rt-14-dev
  # The style check (scripts/check-style.sh): layout and names.
  clang-format clang-tidy python3
  # The package and its checks (label install): dpkg-shlibdeps, lintian, and the
  # window manager the log-in session starts.
  dpkg-dev lintian openbox procps
  # The screen-reader test: a private session bus, the accessibility bus on it,
  # and Python's AT-SPI client.
  dbus-daemon at-spi2-core python3-pyatspi
  # The end-to-end test of the real screen reader: Orca with speech and braille
  # off writes what it would say to its debug file.
  orca
  # The notification and tray tests: notify-send on a private session bus.
  libnotify-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages (run as root to install): ${missing[*]}" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
