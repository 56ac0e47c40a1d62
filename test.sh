#!/usr/bin/env bash
# Builds everything and runs every test: the sanitizer build, the fuzzers for
# a bounded time, then the native build, whose ctest summary ends the run.
# The native tests include the Windows build's scenarios under Wine on Xvfb.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh cmake make g++ python3 libgtest-dev libgmock-dev libbenchmark-dev locales-all gettext man-db \
    clang-14 libclang-rt-14-dev \
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev \
    wine wine64 fonts-wine fonts-dejavu-extra xvfb xauth nsis \
    libfltk1.3-dev xdotool xclip x11-apps procps groff-base \
    build-essential debhelper lintian appstream desktop-file-utils icoutils \
    emscripten chromium chromium-driver python3-selenium poppler-utils

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz

# The browser's page, which the native tests load in headless Chromium.
cmake --preset web
cmake --build --preset web

# A missing Wine or browser fails the scenarios here instead of skipping them.
export TOCH_REQUIRE_WINE=1 TOCH_REQUIRE_BROWSER=1
cmake --preset native
cmake --build --preset native
ctest --preset native
