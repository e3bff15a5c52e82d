#!/usr/bin/env bash
# The Debian package is not built when its dependencies cannot be worked out:
# with dpkg-shlibdeps or file missing from PATH, cpack stops with one line
# that names the Debian package to install, and writes no .deb.
#
#   check-package-tools.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1 scratch=$2

rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A PATH of everything on the real one but `hidden`.
path_without() {
    local hidden=$1 bin=$scratch/bin-without-$1 dir program
    mkdir -p "$bin"
    IFS=: read -ra dirs <<<"$PATH"
    for dir in "${dirs[@]}"; do
        for program in "$dir"/*; do
            [[ -x $program && ! -d $program ]] || continue
            [[ ${program##*/} == "$hidden" || -e $bin/${program##*/} ]] && continue
            ln -s "$program" "$bin/${program##*/}"
        done
    done
    echo "$bin"
}

for case in "dpkg-shlibdeps dpkg-dev" "file file"; do
    read -r hidden package <<<"$case"
    out=$scratch/out-$hidden
    status=0
    PATH=$(path_without "$hidden") cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" \
        >"$scratch/$hidden.log" 2>&1 || status=$?
    ((status != 0)) || fail "without $hidden, cpack ended with status 0"
    grep -qx "  missing Debian package $package (.*)" "$scratch/$hidden.log" ||
        fail "without $hidden, cpack does not name $package"
    if compgen -G "$out/*.deb" >/dev/null; then
        fail "without $hidden, cpack still wrote a .deb"
    fi
    ((failures == 0)) || cat "$scratch/$hidden.log"
done

((failures == 0)) || exit 1
rm -rf "$scratch"
