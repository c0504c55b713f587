#!/usr/bin/env bash
# build.sh [TARGET...]: installs the packages that are missing, then builds those targets, or everything.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)

install_missing() {
    local missing as_root=()
    mapfile -t missing < <(printf '%s\n' "${packages[@]}" | grep -vxFf <(
        dpkg-query -W -f '${Package} ${db:Status-Status}\n' | sed -n 's/ installed$//p'))
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

if command -v apt-get >/dev/null; then
    install_missing
elif [[ ! -f build/build.ninja ]]; then
    echo "Nothing is installed for you on this system. It needs its own forms of these Debian packages:"
    printf '  %s\n' "${packages[@]}"
fi

# In CI, configure a reused folder too: warnings become errors only when it is configured.
[[ -f build/build.ninja && -z ${CI:-} ]] || cmake --preset default
cmake --build --preset default --target "${@:-all}"
