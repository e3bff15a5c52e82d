#!/usr/bin/env bash
# What a build includes, configured as a user, a packager and another
# project configure it:
#   - a plain configure registers tests that need no display and no
#     developer tools, and no developer check;
#   - with BUILD_TESTING off, no test is registered and the program is the
#     only executable;
#   - added to another project with add_subdirectory, nothing of ours is
#     tested and the program is the only executable, even when that project
#     has testing on;
#   - the core's tests build and pass without the Qt layers;
#   - the upstream sources alone, without debian/, configure, build and
#     install, manual page included.
#
#   check-gating.sh SOURCE_DIR SCRATCH_DIR EXE_NAME
set -euo pipefail
source_dir=$1 scratch=$2 exe=$3

rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# configure NAME SOURCE [CMAKE ARGS...]: configures into $scratch/NAME with
# CMake's file API asked for the targets.
configure() {
    local name=$1 source=$2
    shift 2
    mkdir -p "$scratch/$name/.cmake/api/v1/query"
    : >"$scratch/$name/.cmake/api/v1/query/codemodel-v2"
    cmake -S "$source" -B "$scratch/$name" "$@" >"$scratch/$name.log" 2>&1 || {
        cat "$scratch/$name.log"
        fail "$name: the configure step failed"
        return 1
    }
}

# The executables the build defines, one a line.
executables() {
    python3 - "$scratch/$1/.cmake/api/v1/reply" <<'EOF'
import json, pathlib, sys
reply = pathlib.Path(sys.argv[1])
index = json.loads(max(reply.glob("index-*.json")).read_text())
model = json.loads((reply / index["reply"]["codemodel-v2"]["jsonFile"]).read_text())
for target in model["configurations"][0]["targets"]:
    if json.loads((reply / target["jsonFile"]).read_text())["type"] == "EXECUTABLE":
        print(target["name"])
EOF
}

# The registered tests as NAME|LABELS|COMMAND, one a line (not tabs, which
# read would run together when LABELS is empty).
tests_of() {
    ctest --test-dir "$scratch/$1" --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    print(test["name"], ",".join(props.get("LABELS", [])), " ".join(test.get("command", [])), sep="|")
'
}

only_the_program() {
    local listed
    listed=$(executables "$1" | sort | tr '\n' ' ')
    [[ $listed == "$exe " ]] || fail "$1: the build defines the executables $listed, not only $exe"
}

no_tests() {
    local listed
    listed=$(tests_of "$1" | cut -d'|' -f1 | tr '\n' ' ')
    [[ -z $listed ]] || fail "$1: tests are registered: $listed"
}

if configure default "$source_dir"; then
    tests_of default >"$scratch/default-tests"
    for suite in tst_amounttext tst_recalculate tst_form1 tst_amountbox; do
        grep -q "^$suite|" "$scratch/default-tests" || fail "default: $suite is not registered"
    done
    # Every developer check carries a label (e2e, faults, valgrind, xvfb,
    # weston, bench), runs in a session helper, or is one of the tool checks.
    while IFS='|' read -r name labels command; do
        if [[ -n $labels || $command == *-session.sh* ||
            $name =~ ^(format|braces|desktop_file|metainfo_file|release_bookkeeping|layer_includes|recalculate_large_sheets|debian_package|cmake_gating)$ ]]; then
            fail "default: the developer check $name is registered"
        fi
    done <"$scratch/default-tests"
fi

if configure no-testing "$source_dir" -DBUILD_TESTING=OFF; then
    only_the_program no-testing
    no_tests no-testing
fi

mkdir -p "$scratch/host-source"
cat >"$scratch/host-source/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(Host LANGUAGES CXX)
include(CTest)
add_subdirectory("$source_dir" tovel)
EOF
if configure host "$scratch/host-source"; then
    only_the_program host
    no_tests host
fi

if configure core "$source_dir" -DTOVEL_BUILD_GUI=OFF; then
    if ! { cmake --build "$scratch/core" -j"${TOVEL_GATING_JOBS:-2}" &&
        ctest --test-dir "$scratch/core" --output-on-failure; } >"$scratch/core-build.log" 2>&1; then
        cat "$scratch/core-build.log"
        fail "core: the core's tests do not build or pass without the Qt layers"
    fi
    core_tests=$(tests_of core | cut -d'|' -f1 | sort | tr '\n' ' ')
    [[ $core_tests == "tst_amountprefix tst_amounttext tst_recalculate " ]] ||
        fail "core: the tests registered are $core_tests"
fi

# The tree as git would archive it (the files it tracks and the new ones it
# would), less the Debian packaging.
upstream=$scratch/upstream-source
mkdir -p "$upstream"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard | grep -zv '^debian/' |
    (cd "$source_dir" && tar --null -T - --ignore-failed-read -cf - 2>/dev/null) |
    tar -xf - -C "$upstream"
[[ ! -e $upstream/debian ]] || fail "upstream: the copy still holds debian/"
if configure upstream "$upstream" -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr; then
    installed=$scratch/upstream-installed
    if ! { cmake --build "$scratch/upstream" -j"${TOVEL_GATING_JOBS:-2}" &&
        DESTDIR=$installed cmake --install "$scratch/upstream"; } >"$scratch/upstream-build.log" 2>&1; then
        tail -n 50 "$scratch/upstream-build.log"
        fail "upstream: the sources without debian/ do not build or install"
    fi
    for file in "bin/$exe" "share/man/man1/$exe.1.gz" "share/doc/$exe/README.md" \
        "share/doc/$exe/LICENSE"; do
        [[ -f $installed/usr/$file ]] || fail "upstream: the install lacks /usr/$file"
    done
    if [[ -f $installed/usr/share/man/man1/$exe.1.gz ]] &&
        ! zcat "$installed/usr/share/man/man1/$exe.1.gz" | grep -q "^\.TH .*\"$exe [0-9]"; then
        fail "upstream: the manual page does not name the program's version"
    fi
fi

((failures == 0)) || exit 1
rm -rf "$scratch"
