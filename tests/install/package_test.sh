#!/usr/bin/env bash
# The Debian package, made from the build tree's install rules into a temporary
# folder: exactly the installed files, owned by root with the usual modes, the
# programs stripped, and no error from lintian.
# Usage: package_test.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
debs=("$work"/brambleden_*.deb)
deb=${debs[0]}
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

share=./usr/share
data=$share/brambleden
expected=$(printf '%s\n' \
    ./usr/bin/{brambleden,brambleden-session,pagegrab} ./usr/libexec/brambleden/brambleden-guardian \
    $data/icone/{folder,application-text,image-png,msword,excel,powerpoint,pdf,html,zip}.png \
    $data/icone/{audio-midi,mime,zerosize,pacmanup,pacmandown,pacmanleft,pacmanright}.png \
    $data/icone/ghost-{pink,cyan,orange,red}.png \
    $data/pictures/{bramble.jpg,dawn.jpg,meadow.jpg,night.jpg} \
    $data/pictures/{berries.png,bitmap.bmp,brambleden.ico,garden.jpg} \
    $data/settings/{wallpaper.txt,pacman.txt,welcomebrambleden.bmp} \
    $data/web/brambleden.html $data/disable_windows_keys.reg $data/openbox-rc.xml \
    $share/xsessions/brambleden.desktop $share/applications/brambleden.desktop \
    $share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/brambleden.png \
    $share/man/man1/{brambleden,brambleden-session,pagegrab}.1.gz \
    $share/doc/brambleden/{copyright,changelog.gz} | sort)

# mode owner size date time path
dpkg-deb -c "$deb" >"$work/contents"
files=$(awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sort)
if [ "$files" != "$expected" ]; then
    fail "the package's files differ from the installed layout:"
    diff <(echo "$expected") <(echo "$files") || true
fi
awk -v programs='^\\./usr/(bin|libexec/brambleden)/' '$2 != "root/root" { print "FAIL not owned by root: " $6 }
     $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "FAIL folder mode " $1 ": " $6 }
     $1 ~ /^-/ && $6 ~ programs && $1 != "-rwxr-xr-x" { print "FAIL program mode " $1 ": " $6 }
     $1 ~ /^-/ && $6 !~ programs && $1 != "-rw-r--r--" { print "FAIL file mode " $1 ": " $6 }' \
    "$work/contents" >"$work/modes"
if [ -s "$work/modes" ]; then
    cat "$work/modes"
    failures=$((failures + 1))
fi

dpkg-deb -x "$deb" "$work/root"
for program in bin/brambleden bin/pagegrab libexec/brambleden/brambleden-guardian; do
    if readelf -S "$work/root/usr/$program" | grep -qE '\.symtab|\.debug_'; then
        fail "usr/$program is not stripped"
    fi
done
grep -q '^Exec=brambleden-session$' "$work/root/usr/share/xsessions/brambleden.desktop" ||
    fail "the session entry does not run brambleden-session"
dpkg-deb -f "$deb" Recommends | grep -qw openbox || fail "openbox is not recommended"
dpkg-deb -f "$deb" Depends | grep -qw libqt6widgets6 || fail "the dependencies do not name Qt's libraries"
# The guardian stays small: it gives the host's windows back with xcb alone.
if readelf -d "$work/root/usr/libexec/brambleden/brambleden-guardian" | grep -q 'libQt6'; then
    fail "the guardian links Qt"
fi

# lintian refuses to run as root without saying so; its findings go to stdout.
if ! lintian --fail-on error "$deb" >"$work/lintian" 2>/dev/null; then
    fail "lintian reports errors:"
    cat "$work/lintian"
fi
[ "$failures" -eq 0 ] && echo "ok: $(wc -l <<<"$files") files, lintian clean"
exit $((failures > 0))
