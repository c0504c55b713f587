#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest: ./test.sh -R Foundation
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh
exec ctest --preset default --parallel "$(nproc)" "$@"
