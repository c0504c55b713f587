#!/usr/bin/env bash
# tidy.sh [REGEX...]: runs clang-tidy over the sources whose paths match, or over all; a full run takes five to six
# minutes on 15 cores. Only a configured build folder is needed, since no source is generated.
set -euo pipefail
cd "$(dirname "$0")/.."
# build.sh installs clang-tidy-19 with the rest of packages.txt.
command -v run-clang-tidy-19 >/dev/null || scripts/build.sh
# A build folder of its own, since clang cannot read the precompiled headers of g++.
cmake --preset default -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
exec run-clang-tidy-19 -quiet -p build-tidy "$@"
