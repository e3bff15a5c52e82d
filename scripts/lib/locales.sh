# ensure_locales [--into DIR] NAME...: makes each locale NAME (tr_TR.UTF-8)
# one that programs can set. A locale the system lacks is generated with
# localedef: into the system's locales when run as root without --into,
# else into DIR, which LOCPATH then names for what is started afterwards.
ensure_locales() {
    local into= name
    if [[ ${1:-} == --into ]]; then
        into=$2
        shift 2
    fi
    for name in "$@"; do
        locale -a 2>/dev/null | sed 's/-//g' | grep -qix "${name//-/}" && continue
        if [[ -z $into ]]; then
            if [[ $(id -u) -ne 0 ]]; then
                echo "Missing locale $name. Generate it with:" >&2
                echo "  sudo localedef -i ${name%%.*} -f ${name#*.} $name" >&2
                exit 1
            fi
            echo "Generating locale $name" >&2
            localedef -i "${name%%.*}" -f "${name#*.}" "$name"
        else
            mkdir -p "$into"
            [[ -d $into/$name ]] || localedef -i "${name%%.*}" -f "${name#*.}" "$into/$name"
            export LOCPATH=$into
        fi
    done
}
