#!/usr/bin/env bash
# Fails when a binary's run path has an empty or relative entry, either of
# which makes the loader search the folder the program is started from.
#
#   check-runpath.sh BINARY...
set -euo pipefail
status=0
for binary in "$@"; do
    paths=$(readelf -d "$binary" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
    [[ -z $paths ]] && continue
    IFS=: read -r -a entries <<<"$paths:"
    for entry in "${entries[@]}"; do
        if [[ $entry != /* && $entry != '$ORIGIN'* ]]; then
            echo "FAIL: $binary has a run path that searches the current folder: [$paths]" >&2
            status=1
            break
        fi
    done
done
exit $status
