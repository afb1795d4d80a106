#!/usr/bin/env bash
# Cross-builds what the Windows desktop links, for 64-bit Windows with mingw-w64
# (posix threads), from Debian's own sources:
#   Qt (Core, Gui, Widgets, Test) from qt6-base, of the version of the Linux build's
#   Qt, whose moc, rcc and uic it reuses (QT_HOST_PATH=/usr);
#   libpng from libpng1.6, linked with the zlib of Debian's libz-mingw-w64-dev.
#
# The sources come through apt's source mechanism with a source list and a state
# folder of this script's own: the machine's apt configuration is neither read for
# deb-src lines nor changed. Everything is installed into a cache folder outside the
# repository, keyed by Qt's source version, and reused while it is there:
#   ${BRAMBLEDEN_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brambleden/windows-qt}/<version>/
#     qt/ libpng/   the installed libraries, each complete once its .complete exists
#     toolchain.cmake  the compilers they were built with, for the desktop's build too
#     work/         the sources, the apt folders and the build folders while building,
#                   kept for going on after an interruption, removed once all is done
# Each step leaves a mark, so an interrupted run goes on where it stopped.
#
# Usage: scripts/windows-qt.sh            builds what is missing; prints the folder last
#        scripts/windows-qt.sh --folder   only prints the folder, built or not
#        scripts/windows-qt.sh --check    exits 0 when the folder is complete
set -euo pipefail

log=""
fail() {
  echo "windows-qt: $*" >&2
  exit 1
}
# Never ends in failure without a word, whatever command failed.
trap 'status=$?; [ $status -eq 0 ] || echo "windows-qt: failed (exit $status)${log:+; the whole output is in $log}" >&2' EXIT

target=x86_64-w64-mingw32
mingw_root=/usr/$target
# The modules the desktop and its tests link; the rest of qtbase stays off.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON
  -DFEATURE_tabletevent=OFF # the source archive has no tablet headers
  # OpenGL stays as Qt chooses: the Windows platform plugin of this Qt needs it.
  # Qt's own copies of zlib, libpng and the rest: no DLLs of theirs to ship.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  # Regular expressions interpreted: PCRE2's JIT code crashes the desktop at start
  # under Wine (a read of address -1 from the start-up's threads).
  -DCMAKE_C_FLAGS=-DPCRE2_DISABLE_JIT
)
png_options=(
  -DCMAKE_BUILD_TYPE=Release -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF
  -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF -DSKIP_INSTALL_PROGRAMS=ON
  -DZLIB_INCLUDE_DIR=$mingw_root/include -DZLIB_LIBRARY=$mingw_root/lib/libz.a
)

# A Debian source package's version as installed here, by one of its binary packages.
installed_source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null ||
    fail "$1 is not installed (run scripts/setup.sh): the Windows build follows its version"
}
qt_version=$(installed_source_version qt6-base-dev)
png_version=$(installed_source_version libpng-dev)
# The compilers of every part, and of the desktop built with them; Qt's own tool
# chain file (qt/lib/cmake/Qt6/qt.toolchain.cmake) loads it from the cache folder.
toolchain_text="set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $target-gcc-posix)
set(CMAKE_CXX_COMPILER $target-g++-posix)
set(CMAKE_RC_COMPILER $target-windres)
set(CMAKE_FIND_ROOT_PATH $mingw_root)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)"
# A part is rebuilt whenever its version, its options or the compilers change.
recipe_of() { printf '%s\n' "$toolchain_text" "$@" | sha1sum | cut -c1-12; }
qt_mark="qt6-base $qt_version $(recipe_of "${qt_options[@]}")"
png_mark="libpng1.6 $png_version $(recipe_of "${png_options[@]}")"

user_home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache_root=${BRAMBLEDEN_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$user_home/.cache}/brambleden/windows-qt}
home=$cache_root/$qt_version
work=$home/work

complete() { [ "$(cat "$home/toolchain.cmake" 2>/dev/null)" = "$toolchain_text" ] &&
  [ "$(cat "$home/qt/.complete" 2>/dev/null)" = "$qt_mark" ] &&
  [ "$(cat "$home/libpng/.complete" 2>/dev/null)" = "$png_mark" ]; }

case "${1:-}" in
  --folder) echo "$home"; exit 0 ;;
  --check) complete; exit ;;
  "") ;;
  *) fail "usage: $0 [--folder|--check]" ;;
esac

if complete; then
  echo "windows-qt: Qt $qt_version and libpng $png_version for Windows are in the cache: $home" >&2
  echo "$home"
  exit 0
fi

for tool in $target-gcc-posix $target-g++-posix $target-windres cmake ninja dpkg-source \
  dpkg-architecture apt-get apt-cache perl flock sha1sum; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/setup.sh)"
done
[ -f $mingw_root/lib/libz.a ] || fail "$mingw_root/lib/libz.a is missing (libz-mingw-w64-dev; run scripts/setup.sh)"

mkdir -p "$work"
log=$work/build.log
# One run at a time per version; a second waits for the first, then finds it done.
exec 9>"$home/.lock"
flock 9
if complete; then
  echo "$home"
  exit 0
fi
echo "windows-qt: building what is missing into $home (output in $log)" >&2
: >"$log"
jobs=${BRAMBLEDEN_JOBS:-$(nproc)}

# --- The sources, through apt with folders of its own --------------------------------
apt_dir=$work/apt
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/etc/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/etc/sources.list.d"
  -o "Dir::Etc::Preferences=$apt_dir/etc/preferences"
  -o "Dir::Etc::PreferencesParts=$apt_dir/etc/preferences.d"
  -o "Dir::State=$apt_dir/state"
  -o "Dir::Cache=$apt_dir/cache"
  -o "Debug::NoLocking=true"
)
# As root, apt hands downloads to its own user, who cannot enter a private folder.
[ "$(id -u)" -ne 0 ] || apt_options+=(-o "APT::Sandbox::User=root")
apt_ready=""

# The deb-src lines name the Debian archives the machine installs its packages from.
read_source_lists() {
  [ -z "$apt_ready" ] || return 0
  rm -rf "$apt_dir"
  mkdir -p "$apt_dir/etc/sources.list.d" "$apt_dir/etc/preferences.d" "$apt_dir/state/lists/partial" \
    "$apt_dir/cache/archives/partial"
  apt-get indextargets --format '$(ORIGIN)|$(REPO_URI)|$(RELEASE)|$(TARGET_OF)' 2>/dev/null |
    awk -F'|' '$1 ~ /^Debian/ && $4 == "deb" { print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " $2 " " $3 " main" }' |
    sort -u >"$apt_dir/etc/sources.list"
  if [ ! -s "$apt_dir/etc/sources.list" ]; then
    local codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename main" \
      >"$apt_dir/etc/sources.list"
  fi
  echo "windows-qt: reading the source lists of: $(awk '{print $3, $4}' "$apt_dir/etc/sources.list" | paste -sd ';')" >&2
  apt-get "${apt_options[@]}" -qq update >>"$log" 2>&1 ||
    fail "apt could not read the source lists (see $log); they are in $apt_dir/etc/sources.list"
  apt_ready=1
}

# Unpacks a source package of the given version (or, when the archive moved on, of
# the same upstream release) into a folder; prints the unpacked tree.
unpacked_source() {
  local package=$1 version=$2 dest=$3
  if [ ! -f "$dest/.unpacked" ]; then
    read_source_lists
    rm -rf "$dest"
    mkdir -p "$dest"
    local wanted=$version upstream=${version%%-*}
    if ! apt-cache "${apt_options[@]}" showsrc "$package" 2>/dev/null | grep -qx "Version: $version"; then
      wanted=$(apt-cache "${apt_options[@]}" showsrc "$package" 2>/dev/null |
        awk -v up="$upstream" '$1 == "Version:" && index($2, up "-") == 1 { print $2 }' | sort -V | tail -n 1)
      [ -n "$wanted" ] || fail "the archives offer no $package source of upstream version $upstream"
      echo "windows-qt: $package $version is gone from the archive; taking $wanted" >&2
    fi
    echo "windows-qt: fetching the source of $package $wanted" >&2
    (cd "$dest" && apt-get "${apt_options[@]}" -q source "$package=$wanted") >>"$log" 2>&1 ||
      fail "apt-get source $package=$wanted failed (see $log)"
    echo "$wanted" >"$dest/.unpacked"
  fi
  local tree
  tree=$(find "$dest" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  [ -n "$tree" ] && [ -f "$tree/CMakeLists.txt" ] || fail "no unpacked $package tree in $dest; remove $dest and run again"
  echo "$tree"
}


printf '%s\n' "$toolchain_text" >"$home/toolchain.cmake"

# Configures (afresh when its options changed), builds and installs one CMake project.
build_and_install() {
  local name=$1 tree=$2 mark=$3
  shift 3
  local build=$work/build-$name install=$home/$name
  [ "$(cat "$build/.configured" 2>/dev/null)" = "$mark" ] || {
    echo "windows-qt: configuring $name" >&2
    rm -rf "$build"
    cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$home/toolchain.cmake" \
      -DCMAKE_INSTALL_PREFIX="$install" "$@" >>"$log" 2>&1 ||
      { tail -n 20 "$log" >&2; fail "configuring $name failed"; }
    echo "$mark" >"$build/.configured"
  }
  echo "windows-qt: building $name with $jobs jobs" >&2
  cmake --build "$build" -j "$jobs" >>"$log" 2>&1 || { tail -n 30 "$log" >&2; fail "building $name failed"; }
  rm -rf "$install"
  cmake --install "$build" >>"$log" 2>&1 || { tail -n 20 "$log" >&2; fail "installing $name into $install failed"; }
}

# Read once here: the fetches below run in subshells of their own.
[ -f "$work/source-libpng/.unpacked" ] && [ -f "$work/source-qt/.unpacked" ] || read_source_lists

if [ "$(cat "$home/libpng/.complete" 2>/dev/null)" != "$png_mark" ]; then
  png_tree=$(unpacked_source libpng1.6 "$png_version" "$work/source-libpng")
  build_and_install libpng "$png_tree" "$png_mark" "${png_options[@]}"
  [ -f "$home/libpng/include/png.h" ] || fail "libpng installed no png.h; see $log"
  echo "$png_mark" >"$home/libpng/.complete"
fi

if [ "$(cat "$home/qt/.complete" 2>/dev/null)" != "$qt_mark" ]; then
  qt_tree=$(unpacked_source qt6-base "$qt_version" "$work/source-qt")
  build_and_install qt "$qt_tree" "$qt_mark" "${qt_options[@]}" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  for file in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll plugins/platforms/qwindows.dll; do
    [ -f "$home/qt/$file" ] || fail "$home/qt/$file was not built; see $log"
  done
  echo "$qt_mark" >"$home/qt/.complete"
fi

complete || fail "the cache is still incomplete after building: $home"
# Sources and build folders are only needed for going on after an interruption.
rm -rf "$work"
echo "windows-qt: Qt $qt_version and libpng $png_version for Windows installed into $home" >&2
echo "$home"
