#!/usr/bin/env bash
# repeats.sh MONKEY ARGUMENT...: two runs must pass, get into play and end in the same state.
set -euo pipefail
first=$("$@")
second=$("$@")
echo "$first"
[[ $first != *"seconds in play 0 "* ]]
diff <(echo "$first") <(echo "$second")
