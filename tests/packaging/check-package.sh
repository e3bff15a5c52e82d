#!/usr/bin/env bash
# Builds the Debian package as a distribution does, with dpkg-buildpackage
# from a clean copy of the source tree, checks that it holds everything the
# desktop needs, runs lintian on it, installs it, starts the installed program
# under an X server of its own until its window maps, runs Debian's
# as-installed test (debian/tests/) on it, and removes it again, so
# that a file missing from the package shows here and not on a user's machine.
#
#   check-package.sh SOURCE_DIR SCRATCH_DIR APP_ID "ICON_SIZES" EXE_NAME
#
# Installing needs root. Without it, and when the package is installed
# already (a real installation is never touched), the program is started from
# the unpacked package instead and the test ends as skipped (77).
set -euo pipefail
source_dir=$1 scratch=$2 app_id=$3 sizes=$4 exe=$5

rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The tree as the developer has it, without build folders or anything else
# git ignores: the files it tracks and the new ones it would.
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "FAIL: $source_dir is not a git checkout, so there is no telling its sources from the rest"
    exit 1
fi
copy=$scratch/$exe
mkdir -p "$copy"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && tar --null -T - --ignore-failed-read -cf - 2>/dev/null) |
    tar -xf - -C "$copy"

# Build-Depends is the build's package list, bar what build-essential brings.
sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$source_dir/scripts/packages-build.txt" |
    grep -vxE 'g\+\+|make' | sort -u >"$scratch/build-list"
sed -n '/^Build-Depends:/,/^[^ ]/p' "$copy/debian/control" | sed -e '1s/^Build-Depends://' -e '/^[^ ]/d' |
    tr ',' '\n' | sed -e 's/[[(<].*//' -e 's/[[:space:]]//g' -e '/^$/d' |
    grep -vx 'debhelper-compat' | sort -u >"$scratch/build-depends"
if ! diff -u "$scratch/build-list" "$scratch/build-depends" >"$scratch/build-depends.diff"; then
    fail "Build-Depends (+) differs from scripts/packages-build.txt (-)"
    cat "$scratch/build-depends.diff"
fi

jobs=${TOVEL_PACKAGE_JOBS:-4}
if ! (cd "$copy" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) \
    >"$scratch/build.log" 2>&1; then
    tail -n 100 "$scratch/build.log"
    echo "FAIL: dpkg-buildpackage failed; its log is $scratch/build.log"
    exit 1
fi
debs=("$scratch/${exe}"_*.deb)
dbgsyms=("$scratch/${exe}"-dbgsym_*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: dpkg-buildpackage made no .deb"; exit 1; }
deb=${debs[0]}
echo "package: $deb"
[[ -f ${dbgsyms[0]} ]] || fail "dpkg-buildpackage made no -dbgsym package"
grep -q 'tests passed' "$scratch/build.log" || fail "the package build ran no tests"


# Debian's own checks of a binary package: any error or warning is a fault.
# Lintian warns on stderr when it runs as root; only its tags count here.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>/dev/null; then
    fail "lintian finds errors or warnings in the package"
    cat "$scratch/lintian.log"
fi
# Its info tags name every hardening the build flags missed.
lintian -I --tag-display-limit 0 "$deb" >"$scratch/lintian-info.log" 2>/dev/null || true
if grep 'hardening' "$scratch/lintian-info.log"; then
    fail "lintian finds the program built without some hardening"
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

# Installed as a user installs it, when the machine lets us; else unpacked.
# A test that stops half-way must not leave the package on the machine.
installed=no
remove_package() {
    installed=removed
    DEBIAN_FRONTEND=noninteractive apt-get purge -y "$exe" >"$scratch/remove.log" 2>&1
}
trap '[[ $installed != yes ]] || remove_package' EXIT
if [[ $(id -u) -eq 0 ]] && ! dpkg-query -W -f='${Status}' "$exe" 2>/dev/null | grep -q ' installed$'; then
    if DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" \
        >"$scratch/install.log" 2>&1; then
        installed=yes
        program=/usr/bin/$exe
        echo "installed with apt-get"
    else
        fail "apt-get cannot install the package"
        cat "$scratch/install.log"
    fi
else
    echo "not root, or $exe is installed already: starting the unpacked program instead"
    program=$root/usr/bin/$exe
fi
if [[ -x ${program:-} ]]; then
    if missing=$(env -u LD_LIBRARY_PATH ldd "$program" | grep 'not found'); then
        fail "the program lacks libraries: $missing"
    fi
    # A private temp folder and home (and the X session's own runtime
    # folder) keep this copy clear of any other copy's single-instance lock
    # and of the user's settings.
    mkdir -p -m 700 "$scratch/tmp" "$scratch/home"
    if "$(dirname "${BASH_SOURCE[0]}")/opens-its-window.sh" "$program" -u LD_LIBRARY_PATH \
        -u WAYLAND_DISPLAY TMPDIR="$scratch/tmp" HOME="$scratch/home" >"$scratch/program.log" 2>&1; then
        echo "the program opened its window"
    else
        fail "the program did not open its window"
        cat "$scratch/program.log"
    fi
fi

# Debian's own as-installed test, on the package just installed, as
# autopkgtest's null runner runs it from the source tree.
if [[ $installed == yes ]]; then
    mkdir -p "$scratch/autopkgtest"
    if (cd "$copy" && AUTOPKGTEST_TMP=$scratch/autopkgtest debian/tests/installed-program) \
        >"$scratch/installed-program.log" 2>&1; then
        echo "debian/tests/installed-program passed"
    else
        fail "debian/tests/installed-program failed"
        cat "$scratch/installed-program.log"
    fi
fi

if [[ $installed == yes ]]; then
    remove_package || { fail "apt-get cannot remove the package"; cat "$scratch/remove.log"; }
    if dpkg-query -W -f='${Status}' "$exe" 2>/dev/null | grep -q ' installed$'; then
        fail "the package is still installed after its removal"
    fi
    echo "removed with apt-get"
    for file in "${want[@]}"; do
        [[ ! -e $file ]] || fail "$file is left behind after the removal"
    done
fi

if ((failures > 0)); then
    echo "$failures check(s) failed; the unpacked package is in $root"
    exit 1
fi
rm -rf "$scratch"
[[ $installed == removed ]] || exit 77
