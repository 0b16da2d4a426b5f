#!/bin/sh
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) in a build folder of their own and runs each.
#
#   tools/fuzz.sh [seconds] [target...]
#
# Each target runs for `seconds` (default 60), or until FUZZ_RUNS inputs when
# that is set, starting from a seed corpus of the project's own example
# files. New inputs go to <build>/corpus/<target>; a crash, leak or hang is
# written to <build>/findings/<target>/ and makes the script fail.
#
# Environment: FUZZ_BUILD_DIR (default build-fuzz), FUZZ_JOBS (compile jobs,
# default 4), FUZZ_WORKERS (fuzzing processes per target, default 1),
# FUZZ_SEED (a fixed random seed, so that a short run repeats itself).
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FUZZ_BUILD_DIR:-"$here/build-fuzz"}
seconds=${1:-60}
[ $# -gt 0 ] && shift
jobs=${FUZZ_JOBS:-4}
workers=${FUZZ_WORKERS:-1}

# Every target with the seed files and dictionary it starts from.
all_targets="parser_fuzz com_fuzz drawing_fuzz refs_fuzz style_fuzz zml_fuzz dxf_import_fuzz"
seeds_of() {
    case "$1" in
        parser_fuzz) echo "$here/examples/*.zrd $here/resource/styles/*.orx" ;;
        com_fuzz) echo "$here/examples/*.zrd" ;;
        drawing_fuzz) echo "$here/examples/*.zrd" ;;
        refs_fuzz) echo "$here/examples/*.zrd" ;;
        style_fuzz) echo "$here/resource/styles/*.orx $here/resource/symbols/*.orx" ;;
        zml_fuzz) echo "$here/examples/*.zrd $here/resource/styles/*.orx" ;;
        dxf_import_fuzz) echo "$here/resource/*.dxf $here/tools/fuzz/seeds/*.dxf" ;;
    esac
}
dict_of() {
    case "$1" in
        drawing_fuzz) echo "$here/tools/fuzz/drawing.dict" ;;
        refs_fuzz) echo "$here/tools/fuzz/refs.dict" ;;
        style_fuzz) echo "$here/tools/fuzz/style.dict" ;;
        zml_fuzz) echo "$here/tools/fuzz/zml.dict" ;;
        dxf_import_fuzz) echo "$here/tools/fuzz/dxf.dict" ;;
    esac
}

# The longest input each target is given. A few records, controls or entities
# reach every path of a reader; longer inputs repeat them and cost in
# proportion to their length. Larger seeds are cut to this length.
max_len_of() {
    case "$1" in
        parser_fuzz | refs_fuzz) echo 1024 ;;
        drawing_fuzz | style_fuzz | zml_fuzz) echo 2048 ;;
        dxf_import_fuzz) echo 4096 ;;
    esac
}

targets=${*:-$all_targets}

# clang and its sanitizer and fuzzer runtimes, from Debian's packages.
missing=""
for p in clang libclang-rt-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update
        apt-get install -y --no-install-recommends $missing
    else
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install -y$missing"
        exit 1
    fi
fi

# Only the fuzz targets and the libraries they link are built.
cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCADORX_BUILD_FUZZ=ON -DCADORX_BUILD_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$build_dir" --parallel "$jobs" --target $targets

export QT_QPA_PLATFORM=offscreen
# A smaller quarantine than the default 256 MB keeps freed memory warm in the
# cache: the targets run twice as fast, and one input frees far less than
# this, so a use after free within an input is still caught.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:abort_on_error=1:quarantine_size_mb=32}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-"suppressions=$here/.ci/lsan.supp:print_suppressions=0"}

status=0
for target in $targets; do
    corpus="$build_dir/corpus/$target"
    findings="$build_dir/findings/$target"
    mkdir -p "$corpus" "$findings"
    for seed in $(seeds_of "$target"); do
        [ -f "$seed" ] && cp "$seed" "$corpus/"
    done
    set -- -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/"
    [ -n "${FUZZ_RUNS:-}" ] && set -- "$@" -runs="$FUZZ_RUNS"
    [ -n "${FUZZ_SEED:-}" ] && set -- "$@" -seed="$FUZZ_SEED"
    max_len=$(max_len_of "$target")
    [ -n "$max_len" ] && set -- "$@" -max_len="$max_len"
    dict=$(dict_of "$target")
    [ -n "$dict" ] && set -- "$@" -dict="$dict"
    if [ "$workers" -gt 1 ]; then
        set -- "$@" -fork="$workers" -ignore_crashes=0
    fi
    echo "=== $target ($seconds s) ==="
    if ! "$build_dir/fuzz/$target" "$@" "$corpus" >"$build_dir/$target.log" 2>&1; then
        status=1
        echo "$target: FOUND A FAULT (see $build_dir/$target.log and $findings)"
        tail -n 40 "$build_dir/$target.log"
    fi
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build_dir/$target.log" | tail -n 2 || true
done
exit $status
