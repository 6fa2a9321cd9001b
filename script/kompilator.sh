# shellcheck shell=bash
# Sourced by script/build, script/run, script/przenosnosc and script/web (not run on its own): when
# ccache is installed, every compiler of every build (GCC, clang, the aarch64 and MinGW-w64 cross
# GCCs, Emscripten's em++) runs through it, so that a second build of the same sources, also in a
# fresh clone in another folder, takes its objects from the cache.
#   ZORVAN_CCACHE=0 script/test     builds without the cache
# CMake takes the launcher from these variables when a build directory is configured.
if [ "${ZORVAN_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    # Paths under the source root are hashed relative to it, and the working directory not at
    # all (it only matters for debug information, which Release builds carry none of), so a clone
    # elsewhere hits the same entries.
    CCACHE_BASEDIR=$(pwd -P)
    export CCACHE_BASEDIR CCACHE_NOHASHDIR=1
    # The cache stays in ccache's own place ($HOME/.cache/ccache unless CCACHE_DIR says otherwise);
    # a CI machine's builds fill about 1 GB of it.
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
fi
