#!/usr/bin/env bash
# Builds Quenlit and runs every test. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Sources compiled eight at a time in unity files, which halves a whole build's time; the
# clang-tidy check, which needs each source's own compile command, configures a folder of its
# own (scripts/check-tidy.sh).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
  -DQUENLIT_WERROR="${QUENLIT_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --test-dir build --output-on-failure -j"$(nproc)"
