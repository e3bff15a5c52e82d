#!/usr/bin/env bash
# Builds the Debian package, checks that it holds everything the desktop needs,
# runs lintian on it, unpacks it and starts the unpacked program until its window maps, so that a
# file missing from the package shows here and not on a user's machine.
#
#   check-package.sh BUILD_DIR SCRATCH_DIR APP_ID "ICON_SIZES" [EXE_NAME]
#
# Without EXE_NAME (the build has no program yet) it exits 77: skipped.
set -euo pipefail
build=$1 scratch=$2 app_id=$3 sizes=$4 exe=${5:-}

if [[ -z $exe ]]; then
    echo "the build has no program yet: nothing to package"
    exit 77
fi

rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log"
    exit 1
}
debs=("$scratch"/out/*.deb)
[[ -f ${debs[0]} ]] || { echo "cpack made no .deb"; cat "$scratch/cpack.log"; exit 1; }
deb=${debs[0]}
echo "package: $deb"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Debian's own checks of a binary package: any error or warning is a fault.
# Lintian warns on stderr when it runs as root; only its tags count here.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>/dev/null; then
    fail "lintian finds errors or warnings in the package"
    cat "$scratch/lintian.log"
fi

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$scratch/files"
want=(
    "/usr/bin/$exe"
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    "/usr/share/doc/$exe/copyright"
    "/usr/share/doc/$exe/changelog.gz"
    "/usr/share/man/man1/$exe.1.gz"
)
[[ -n $sizes ]] || fail "no icon sizes to look for"
for size in $sizes; do
    want+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${want[@]}"; do
    grep -qxF "$file" "$scratch/files" || fail "the package lacks $file"
done

depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
[[ $depends == *libqt6widgets6* ]] || fail "Depends does not name the Qt Widgets library"
for recommended in fonts-liberation fonts-dejavu-core qt6-translations-l10n; do
    [[ $recommends == *"$recommended"* ]] || fail "Recommends does not name $recommended"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"

# The menu starts what Exec names and shows what Icon names: both must be in
# the package under those names.
desktop=$root/usr/share/applications/$app_id.desktop
if [[ -f $desktop ]]; then
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    [[ -x $root/usr/bin/$exec_name ]] || fail "Exec=$exec_name is not a program of the package"
    [[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg ]] ||
        fail "Icon=$icon_name is not an icon of the package"
fi

# The AppStream data as installed: its launchable must be the packaged
# desktop file.
appstreamcli validate-tree --no-net "$root" >"$scratch/appstream.log" 2>&1 || {
    fail "the package's AppStream data does not validate as installed"
    cat "$scratch/appstream.log"
}

program=$root/usr/bin/$exe
if [[ -x $program ]]; then
    if missing=$(env -u LD_LIBRARY_PATH ldd "$program" | grep 'not found'); then
        fail "the unpacked program lacks libraries: $missing"
    fi
    # A private temp folder and home (and the X session's own runtime
    # folder) keep this copy clear of any other copy's single-instance lock
    # and of the user's settings.
    mkdir -p -m 700 "$scratch/tmp" "$scratch/home"
    if "$(dirname "${BASH_SOURCE[0]}")/opens-its-window.sh" "$program" -u LD_LIBRARY_PATH \
        -u WAYLAND_DISPLAY TMPDIR="$scratch/tmp" HOME="$scratch/home" >"$scratch/program.log" 2>&1; then
        echo "the unpacked program opened its window"
    else
        fail "the unpacked program did not open its window"
        cat "$scratch/program.log"
    fi
fi

if ((failures > 0)); then
    echo "$failures check(s) failed; the unpacked package is in $root"
    exit 1
fi
rm -rf "$scratch"
