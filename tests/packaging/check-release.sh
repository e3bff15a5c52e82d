#!/usr/bin/env bash
# The release's bookkeeping agrees with the project's version and licence:
# the AppStream data has a <release> for VERSION (software centres show the
# notes of the installed version, so a new version without one would ship
# stale notes); and, where the tree carries its Debian packaging, the
# changelog begins with VERSION and the copyright file holds LICENSE's
# copyright line and text as the machine-readable format writes them (each
# line indented, a blank line as " ."). No file in docs/ but a template
# (.in) holds a placeholder of the build's, and the manual page's template
# takes the version from it.
#
#   check-release.sh SOURCE_DIR VERSION EXE_NAME APP_ID
set -euo pipefail
source_dir=$1 version=$2 exe=$3 app_id=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

metainfo=$source_dir/packaging/$app_id.metainfo.xml.in
grep -qF "<release version=\"$version\"" "$metainfo" ||
    fail "$metainfo has no <release> for version $version"

# A page read from the tree says what it says: placeholders that the build
# fills in only in templates, whose names end in .in.
while IFS= read -r -d '' file; do
    if grep -IqE '@[A-Z_]+@' "$file"; then
        fail "$file holds a placeholder, but is not named as a template (.in)"
    fi
done < <(find "$source_dir/docs" -type f ! -name '*.in' -print0)
[[ $(grep -c '@PROJECT_VERSION@' "$source_dir/docs/$exe.1.in") -ge 1 ]] ||
    fail "docs/$exe.1.in does not take the version from the build"

debian=$source_dir/debian
if [[ -d $debian ]]; then
    read -r top <"$debian/changelog"
    [[ $top == "$exe ($version) "* ]] ||
        fail "debian/changelog begins with \"$top\", not version $version"

    holder=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
    [[ -n $holder ]] || fail "LICENSE has no \"Copyright (c) ...\" line"
    # The licence's text is what follows the copyright line and its blank line.
    text=$(sed -e '1,/^Copyright (c) /d' "$source_dir/LICENSE" | sed -e '1{/^$/d}' |
        sed -e 's/^$/./' -e 's/^/ /')
    expected=$(printf 'Copyright: %s\nLicense: Expat\n%s' "$holder" "$text")
    [[ $(<"$debian/copyright") == *"$expected"* ]] ||
        fail "debian/copyright does not hold the copyright line and the text of LICENSE"
else
    echo "no debian/ in $source_dir: only the AppStream data is checked"
fi

((failures == 0)) || exit 1
echo "the release's notes, changelog and copyright agree with version $version and LICENSE"
