#!/usr/bin/env bash
# tidy.sh [REGEX...]: runs clang-tidy over the sources whose paths match, or over all; a full run takes five to six
# minutes on 15 cores. Only a configured build folder is needed, since no source is generated.
# tidy.sh --changed: runs it over the sources that differ from the previous commit of main, and over the source beside
# each header that does; does nothing when there are none. Any finding fails either form.
set -euo pipefail
cd "$(dirname "$0")/.."

# The commit that a change is measured from: where the branch left main, or on main itself the commit before.
base() {
    local main found
    for main in origin/main main; do
        git rev-parse -q --verify "$main^{commit}" >/dev/null || continue
        found=$(git merge-base HEAD "$main")
        [[ $found == "$(git rev-parse HEAD)" ]] && found=$(git rev-parse HEAD^1)
        echo "$found"
        return
    done
    git rev-parse HEAD~1
}

# The sources that a change touches, each as a pattern for one entry of the compilation database.
changed() {
    local file
    git diff --name-only --diff-filter=d "$(base)" -- '*.cpp' '*.h' | sed 's/\.h$/.cpp/' | sort -u |
        while read -r file; do
            [[ -f $file ]] && printf '/%s$\n' "${file//./\\.}"
        done
}

patterns=("$@")
if [[ ${1:-} == --changed ]]; then
    mapfile -t patterns < <(changed)
    if ((${#patterns[@]} == 0)); then
        echo "tidy: no source has changed"
        exit
    fi
    echo "tidy: ${#patterns[@]} sources"
fi

# build.sh installs clang-tidy-19 with the rest of packages.txt.
command -v run-clang-tidy-19 >/dev/null || scripts/build.sh
# A build folder of its own, since clang cannot read the precompiled headers of g++. It is configured without CI, whose
# -Werror would fail on what clang, unlike g++, warns of in the standard library's headers; the checks are errors anyway.
env -u CI cmake --preset default -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
exec run-clang-tidy-19 -quiet -p build-tidy "${patterns[@]}"
