#!/usr/bin/env bash
# Builds the libraries the browser build links against, as static WebAssembly libraries,
# from Debian's own source packages: FreeType, HarfBuzz, SDL2, SDL2_image and SDL2_ttf.
#
#   scripts/web-libs.sh CACHE_DIR
#
# Installs into CACHE_DIR/prefix and does nothing when that prefix was already built by this
# very recipe with this emscripten. Debian's emscripten cannot download its "ports" and
# ships a frozen cache, so everything is built here without threads (a threaded build would
# need every library built with -pthread and a page served with cross-origin isolation).
set -euo pipefail

cache=$(realpath -m "$1")
emcc_version=$(emcc --version)
recipe_key=$( (cat "$0" "$(dirname "$0")/debian-source.sh"; echo "${emcc_version%%$'\n'*}") |
  sha256sum | cut -c1-16)
prefix="$cache/prefix"
stamp="$prefix/.built-$recipe_key"
[ -f "$stamp" ] && exit 0

jobs=$(nproc)
src="$cache/src"
work="$cache/work"
rm -rf "$prefix" "$work"
mkdir -p "$src" "$work" "$prefix"

# A writable copy of the package's frozen emscripten cache: the system libraries it needs
# that are not prebuilt there get built into it once.
export EM_CACHE="$cache/emcache"
export EM_FROZEN_CACHE=""
if [ ! -d "$EM_CACHE/sysroot" ]; then
  rm -rf "$EM_CACHE"
  cp -a /usr/share/emscripten/cache "$EM_CACHE"
fi
# Node 20 (where installed) does not look in Debian's module folder by itself.
export NODE_PATH=/usr/share/nodejs

source "$(dirname "$0")/debian-source.sh"

# Configures, builds and installs one CMake project of $work into the prefix.
build() {
  local package=$1 started=$SECONDS
  shift
  emcmake cmake -S "$work/$package" -B "$work/$package/build-wasm" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$package.log" 2>&1 ||
    { tail -30 "$work/$package.log" >&2; exit 1; }
  cmake --build "$work/$package/build-wasm" -j"$jobs" >>"$work/$package.log" 2>&1 ||
    { tail -30 "$work/$package.log" >&2; exit 1; }
  cmake --install "$work/$package/build-wasm" >>"$work/$package.log" 2>&1
  echo "web-libs: built $package in $((SECONDS - started)) s" >&2
}

for package in freetype harfbuzz libsdl2 libsdl2-image libsdl2-ttf; do
  fetch_source "$package" "$src" "$work"
done

# SDL2 compiled from a list of its folders, the way emscripten's own port of it is built: its
# source carries a fixed configuration for the browser (SDL_config_emscripten.h, which its
# SDL_config.h picks by itself), so SDL's CMake project and its configuration are not needed.
# That configuration runs some three hundred checks one after another, each a small program
# compiled and linked by emcc, and took five minutes. This SDL2 has no threads, as the game's
# main loop is the page's animation callback. The CMake package written here is what SDL2_image
# and SDL2_ttf look for.
build_sdl2() {
  local sdl=$work/libsdl2 started=$SECONDS folder
  local folders=(. atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events
    file filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten libm
    loadso/dlopen locale locale/emscripten misc misc/emscripten power power/emscripten render
    render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic timer
    timer/unix video video/emscripten video/yuv2rgb)
  mkdir -p "$prefix/include/SDL2" "$prefix/lib/cmake/SDL2"
  for folder in "${folders[@]}"; do
    ls "$sdl/src/$folder"/*.c
  done >"$sdl/sources.txt"
  # Each object beside its source.
  xargs -P"$jobs" -I{} emcc -c -O3 -DNDEBUG -I"$sdl/include" {} -o {}.o <"$sdl/sources.txt" \
    >"$work/libsdl2.log" 2>&1 || { tail -30 "$work/libsdl2.log" >&2; exit 1; }
  sed 's/$/.o/' "$sdl/sources.txt" | xargs emar rcs "$prefix/lib/libSDL2.a"
  cp "$sdl/include"/*.h "$prefix/include/SDL2/"
  local version
  version=$(sed -n 's/^#define SDL_\(MAJOR_VERSION\|MINOR_VERSION\|PATCHLEVEL\) *//p' \
    "$sdl/include/SDL_version.h" | paste -sd.)
  cat >"$prefix/lib/cmake/SDL2/SDL2Config.cmake" <<'CMAKE'
# SDL2 as scripts/web-libs.sh built it: one static library and its headers.
get_filename_component(_sdl2_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET SDL2::SDL2-static)
  add_library(SDL2::SDL2-static STATIC IMPORTED)
  set_target_properties(SDL2::SDL2-static PROPERTIES
    IMPORTED_LOCATION "${_sdl2_prefix}/lib/libSDL2.a"
    INTERFACE_INCLUDE_DIRECTORIES "${_sdl2_prefix}/include;${_sdl2_prefix}/include/SDL2")
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()
set(SDL2_FOUND TRUE)
CMAKE
  cat >"$prefix/lib/cmake/SDL2/SDL2ConfigVersion.cmake" <<CMAKE
set(PACKAGE_VERSION "$version")
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
CMAKE
  echo "web-libs: built libsdl2 in $((SECONDS - started)) s" >&2
}

# The text libraries are built beside SDL2, which needs neither.
trap 'kill $(jobs -pr) 2>/dev/null || true' EXIT
(
  # FreeType with none of its optional codecs: the game's fonts are plain TrueType/OpenType.
  build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # HarfBuzz over that FreeType, without GLib or ICU.
  build harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
) &
text_libraries=$!
build_sdl2
wait "$text_libraries" || exit 1
# SDL2_image decodes PNG with its bundled stb_image: no libpng, no zlib.
build libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_BMP=OFF
# SDL2_ttf shaping with the HarfBuzz above rather than its vendored copies.
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON

rm -rf "$work"
touch "$stamp"
