#!/usr/bin/env bash
# The browser page's figures, printed: the time from navigation to the
# first page that takes input (median of 5, headless Chromium, local
# server), the bytes transferred and their gzip size, and one calculation
# pass in the browser against the native pass benchmark.
# Usage: bench/web/bench-web.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/install-deps.sh cmake make g++ python3 libbenchmark-dev emscripten chromium chromium-driver python3-selenium
cmake --preset web > /dev/null
cmake --build --preset web > /dev/null
if ! [ -x build/native/bench/pass_benchmark ]; then
    cmake --preset native > /dev/null
    cmake --build --preset native --target pass_benchmark > /dev/null
fi
exec /usr/bin/python3 bench/web/bench-web.py build/web build/native/bench/pass_benchmark
