#!/usr/bin/env bash
# run.sh [SECONDS]: fuzzes the three file readers side by side under ASan and UBSan, SECONDS each (ten minutes by
# default), and fails if any input crashes one, leaks or takes more than ten seconds. CI gives each a minute: run.sh 60.
# run.sh --coverage: runs each corpus once more and reports the lines of its reader that it reaches.
# It needs a finished build, whose models and fragment texts are the seeds, and the Debian packages clang-14 and
# libclang-rt-14-dev (and llvm-14 for --coverage). The logs, the corpora and any input that fails stay in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."
models=${MODELS:-build/bin/package/Models}
out=build/fuzz
# As large as a settings file may be, and far beyond every shipped model.
maxLength=$((1 << 20))

# What each harness takes of the game: a reader, and for models all that turns one into a grid, groups and a mesh.
declare -A sources=(
    [Vox]="src/engine/vox/VoxFile.cpp src/game/voxel/VoxToVoxelData.cpp src/game/voxel/VoxelData.cpp
           src/game/voxel/BitGrid.cpp src/game/voxel/CollapseBuilder.cpp src/game/voxel/GreedyMesher.cpp
           src/game/voxel/MeshQuad.cpp src/engine/render/Mesh.cpp src/engine/math/Bounds.cpp tests/fuzz/NoJobs.cpp"
    [FragmentText]="src/game/voxel/Fragment.cpp"
    [Preferences]="src/engine/storage/PreferenceTable.cpp"
)
names=(Vox FragmentText Preferences)

# build NAME OUTPUT FLAGS...: builds one harness with the sources of its reader.
build() {
    local name=$1 output=$2
    shift 2
    # shellcheck disable=SC2086 # the lists of sources split on purpose
    "${CXX:-clang++-14}" -std=c++20 -O1 -g "$@" -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_LEFT_HANDED -Isrc \
        "tests/fuzz/${name}Fuzzer.cpp" ${sources[$name]} -lfmt -o "$output"
}

# fuzz NAME SECONDS: builds one harness and runs it on its corpus, with the format's words where it has a dictionary.
fuzz() {
    local name=$1 seconds=$2 dictionary=()
    build "$name" "$out/$name" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
    [[ -f tests/fuzz/$name.dict ]] && dictionary=(-dict="tests/fuzz/$name.dict")
    "$out/$name" -max_total_time="$seconds" -max_len="$maxLength" -timeout=10 -print_final_stats=1 \
        "${dictionary[@]}" -artifact_prefix="$out/$name-" "$out/corpus/$name" 2>"$out/$name.log" ||
        { tail -n 40 "$out/$name.log"; return 1; }
    echo "$name: $(grep -m 1 'DONE' "$out/$name.log")"
}

# ints N...: each number as four bytes, the least significant first.
ints() {
    local n
    for n; do
        printf '%b' "$(printf '\\x%02x' $((n & 255)) $((n >> 8 & 255)) $((n >> 16 & 255)) $((n >> 24 & 255)))"
    done
}

# model LAYERS: a file that places one model of 256 by 256 by LAYERS cells with a single voxel.
model() {
    printf 'VOX '
    ints 150
    printf MAIN
    ints 0 116
    printf SIZE
    ints 12 0 256 256 "$1"
    printf XYZI
    ints 8 0 1 0x01000000
    printf nTRN
    ints 28 0 0 0 1 -1 -1 1 0
    printf nSHP
    ints 20 0 1 0 1 0 0
}

# seed: fills the corpora with the shipped files, models at the budget of cells and just over it, and settings files
# as deep and as large as they may be.
seed() {
    mkdir -p "$out"/corpus/{Vox,FragmentText,Preferences}
    cp "$models"/*.vox "$out/corpus/Vox"
    model 64 >"$out/corpus/Vox/at-budget.vox"
    model 65 >"$out/corpus/Vox/over-budget.vox"
    cp "$models"/*.txt "$out/corpus/FragmentText"
    local preferences=$out/corpus/Preferences
    printf '%s\n' '{"count": 3, "lowest": -2147483648, "text": "caf\u00e9\n"}' >"$preferences/seed.json"
    printf '{"a": 1}\0{"b": 2}' >"$preferences/nul.json"
    head -c "$maxLength" /dev/zero | tr '\0' '[' >"$preferences/deep.json"
    {
        echo '{'
        for key in $(seq 3000); do echo "\"key $key\": $key, \"text $key\": \"\\u00e9 $key\","; done
        echo '"end": 0}'
    } >"$preferences/large.json"
}

# coverage NAME: runs the corpus through a harness that counts lines, and reports them for the reader's sources.
coverage() {
    local name=$1
    build "$name" "$out/$name-coverage" -fsanitize=fuzzer -fprofile-instr-generate -fcoverage-mapping
    LLVM_PROFILE_FILE="$out/$name.profraw" "$out/$name-coverage" -runs=0 -max_len="$maxLength" \
        "$out/corpus/$name" >"$out/$name-coverage.log" 2>&1
    llvm-profdata-14 merge -sparse "$out/$name.profraw" -o "$out/$name.profdata"
    # shellcheck disable=SC2086
    llvm-cov-14 report "$out/$name-coverage" -instr-profile="$out/$name.profdata" ${sources[$name]//tests\/fuzz\/*.cpp/}
}

mkdir -p "$out"
if [[ ${1:-} == --coverage ]]; then
    for name in "${names[@]}"; do coverage "$name"; done
    exit
fi

seconds=${1:-600}
seed
runs=()
for name in "${names[@]}"; do
    fuzz "$name" "$seconds" &
    runs+=($!)
done
status=0
for run in "${runs[@]}"; do wait "$run" || status=1; done
exit $status
