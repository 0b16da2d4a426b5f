#!/bin/sh
# Set up, build and run Cadorx on Debian.
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test   install what is missing, build, run every test
# BUILD_DIR (default: build) and SANITIZE=1 (AddressSanitizer and
# UndefinedBehaviorSanitizer) can be set in the environment.
set -eu

mode=${1:-run}
here=$(cd "$(dirname "$0")" && pwd)
build_dir=${BUILD_DIR:-"$here/build"}
sanitize=${SANITIZE:-0}

packages="cmake g++ make qtbase5-dev zlib1g-dev libgtest-dev libbenchmark-dev python3 python3-ezdxf librsvg2-bin locales"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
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

# The tests check that numbers ignore the process locale; they need a
# locale with a decimal comma to prove it.
if [ "$mode" = test ] && [ "$(id -u)" -eq 0 ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
fi

# The sanitizer build is unoptimised (the checks make optimising slow to
# compile) and leaves out the benchmarks, which it would never run.
san_flag=OFF
build_type=Release
bench_flag=ON
if [ "$sanitize" = 1 ]; then
    san_flag=ON
    build_type=Debug
    bench_flag=OFF
fi
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=$build_type -DCADORX_SANITIZE=$san_flag \
    -DCADORX_BUILD_BENCH=$bench_flag
cmake --build "$build_dir" --parallel "$jobs"

case "$mode" in
    run)
        if [ ! -x "$build_dir/bin/cadorx" ]; then
            echo "The program is not yet built: only the libraries exist so far."
            exit 0
        fi
        exec "$build_dir/bin/cadorx"
        ;;
    test)
        export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
        ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --no-tests=error
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
