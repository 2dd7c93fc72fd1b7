#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game's and the tools' sources, with
# every finding an error. The compiler's own warnings come with it, so this is also the clang
# build of src/ and tools/ with warnings as errors.
#   scripts/check-tidy.sh [TIDY_DIR]     (default: build-tidy)
# clang-tidy reads each source's own compile command, which a build of unity files does not
# list (scripts/test.sh builds so), so TIDY_DIR is a build folder of its own, configured without
# them; only the texts' header, which sources include, is built there.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-tidy}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=OFF \
  -DQUENLIT_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target text_table >/dev/null
grep -q "$PWD/src/.*\.cpp\"" "$build/compile_commands.json" ||
  { echo "check-tidy: $build/compile_commands.json names no source of src/" >&2; exit 2; }
command -v run-clang-tidy >/dev/null || { echo "check-tidy: clang-tidy is not installed" >&2; exit 2; }
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$PWD/(src|tools)/.*\.cpp$" >"$log" 2>&1 ||
  grep -q "error:" "$log"; then
  grep -E "error:" -A3 "$log" >&2 || tail -n 40 "$log" >&2
  echo "check-tidy: findings above" >&2
  exit 1
fi
echo "check-tidy: no findings in src/ and tools/"
