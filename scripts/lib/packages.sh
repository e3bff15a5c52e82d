# ensure_packages LIST...: installs the Debian packages named in the lists
# (one a line, # comments) that are not installed yet. As root it runs
# apt-get; otherwise it prints the one line to run and stops.
ensure_packages() {
    local wanted=() missing=() pkg
    while read -r pkg; do
        [[ -n $pkg ]] && wanted+=("$pkg")
    done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$@" | sort -u)
    for pkg in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$pkg")
        fi
    done
    ((${#missing[@]} == 0)) && return 0
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}" >&2
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
