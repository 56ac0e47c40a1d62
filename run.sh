#!/usr/bin/env bash
# Sets up and runs the calculator: installs what the build needs, builds
# the program and opens its window on the display. The window works in
# build/run/ui-linux, where its help document lies and Result.txt is saved.
# Without a display it says so and works out an example job with the
# command-line calculator toch-calc instead; ./run.sh OPTIONS... runs
# toch-calc with those options.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh cmake make g++ python3 libfltk1.3-dev fonts-dejavu-extra xdg-utils

cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DTOCH_BUILD_TESTS=OFF -DTOCH_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/run --target toch toch-calc -j"$(nproc)" >/dev/null

if [ $# -gt 0 ]; then
    exec build/run/cli/toch-calc "$@"
fi
if [ -z "${DISPLAY:-}" ]; then
    echo "run.sh: no display (DISPLAY is not set), so the calculator's window cannot open." >&2
    echo "        On a desktop, run ./run.sh there. Without one, use the command-line calculator toch-calc:" >&2
    echo "An example job (build/run/cli/toch-calc --help lists every option):"
    exec build/run/cli/toch-calc --cutter проходной --grade Т15К6 --lathe 16К20 --material CarbonSteel \
        --strength 600 --mode Roughing --blank прокат --part-diameter 50 --blank-diameter 55 \
        --extent 100 --rake 10 --clearance 8 --approach 45 --minor-approach 15 --nose-radius 1
fi
cd build/run/ui-linux
echo "Result.txt is saved in $(pwd)"
exec ./toch
