# shellcheck shell=bash
# Sourced by script/build, script/run, script/screenshot, script/przenosnosc and script/web (not
# run on its own), after bootstrap, which may install ccache: when ccache is installed, every
# compiler of every build (GCC, clang, the aarch64 and MinGW-w64 cross GCCs, Emscripten's em++)
# runs through it, so that a second build of the same sources, also in a fresh clone in another
# folder, takes its objects from the cache. Under script/test's pool of tokens (ZORVAN_ZETONY,
# script/zetony.sh) every compilation and link waits for a token first (script/zeton).
#   ZORVAN_CCACHE=0 script/test     builds without the cache
# CMake takes the launchers from these variables when a build directory is configured.
wywolanie_kompilatora=()
if [ "${ZORVAN_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null; then
    wywolanie_kompilatora=(ccache)
    # Paths under the source root are hashed relative to it, and the working directory not at
    # all (it only matters for debug information, which Release builds carry none of), so a clone
    # elsewhere hits the same entries.
    CCACHE_BASEDIR=$(pwd -P)
    export CCACHE_BASEDIR CCACHE_NOHASHDIR=1
    # The cache stays in ccache's own place ($HOME/.cache/ccache unless CCACHE_DIR says otherwise);
    # a CI machine's builds fill about 1 GB of it.
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
fi
if [ -p "${ZORVAN_ZETONY:-}" ]; then
    wywolanie_kompilatora=("$(pwd -P)/script/zeton" "${wywolanie_kompilatora[@]}")
    export CMAKE_C_LINKER_LAUNCHER=${wywolanie_kompilatora[0]} CMAKE_CXX_LINKER_LAUNCHER=${wywolanie_kompilatora[0]}
fi
if [ ${#wywolanie_kompilatora[@]} -gt 0 ]; then
    CMAKE_C_COMPILER_LAUNCHER=$(
        IFS=';'
        echo "${wywolanie_kompilatora[*]}"
    )
    export CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_C_COMPILER_LAUNCHER
fi
