#!/usr/bin/env bash
# run.sh [SECONDS]: fuzzes the three file readers side by side under ASan and UBSan, ten minutes by default.
# It needs a finished build, whose models are the seeds, and the Debian packages clang-14 and libclang-rt-14-dev.
# The logs, the corpora and any input that fails are left in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
models=${MODELS:-build/bin/package/Models}
out=build/fuzz

# fuzz NAME SOURCE...: builds one harness with the sources of its reader, and runs it.
fuzz() {
    local name=$1
    shift
    "${CXX:-clang++-14}" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_LEFT_HANDED -Isrc \
        "tests/fuzz/${name}Fuzzer.cpp" "$@" -lfmt -o "$out/$name"
    "$out/$name" -max_total_time="$seconds" -max_len=8192 -timeout=10 -artifact_prefix="$out/$name-" \
        "$out/corpus/$name" 2>"$out/$name.log" || { tail -n 40 "$out/$name.log"; return 1; }
    echo "$name: $(tail -n 1 "$out/$name.log")"
}

mkdir -p "$out"/corpus/{Vox,FragmentText,Preferences}
cp "$models"/*.vox "$out/corpus/Vox"
cp "$models"/*.txt "$out/corpus/FragmentText"
echo '{"count": 3, "lowest": -2147483648, "text": "caf\u00e9\n"}' >"$out/corpus/Preferences/seed.json"

fuzz Vox src/engine/vox/VoxFile.cpp src/game/voxel/{BitGrid,VoxToVoxelData,VoxelData}.cpp &
runs=($!)
fuzz FragmentText src/game/voxel/Fragment.cpp &
runs+=($!)
fuzz Preferences src/engine/storage/PreferenceTable.cpp &
runs+=($!)

status=0
for run in "${runs[@]}"; do wait "$run" || status=1; done
exit $status
