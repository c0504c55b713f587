#!/usr/bin/env bash
# tidy.sh [REGEX...]: runs clang-tidy over the sources whose paths match, or over all. Needs the package clang-tidy-19.
set -euo pipefail
cd "$(dirname "$0")/.."
# A build folder of its own, since clang cannot read the precompiled headers of g++.
cmake --preset default -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
exec run-clang-tidy-19 -quiet -p build-tidy "$@"
