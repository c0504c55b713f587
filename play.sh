#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the arguments given.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" rubbleyard
exec "$root/build/bin/rubbleyard" "$@"
