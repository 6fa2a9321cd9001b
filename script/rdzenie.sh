# shellcheck shell=bash
# Sourced by script/test and script/przenosnosc (not run on its own): the cores shared by builds
# that run side by side. Each gets its share through CMAKE_BUILD_PARALLEL_LEVEL, which
# `cmake --build` reads when it is given no --parallel, instead of each taking every core.
#   udzial_rdzeni N     prints one share of N of the cores this script may use: those that
#                       CMAKE_BUILD_PARALLEL_LEVEL gives it already, or all of them
# A share is at least 2, so that on a two-core machine a build left alone, once the others have
# ended, still keeps both cores busy. Under script/test's pool of tokens (script/zetony.sh) the
# share is every core: the pool, not the share, keeps the builds together to one job a core, and
# a build takes what the others leave.
udzial_rdzeni() { # N
    if [ -p "${ZORVAN_ZETONY:-}" ]; then
        nproc
        return
    fi
    local wszystkie=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
    local udzial=$(((wszystkie + $1 - 1) / $1))
    echo $((udzial < 2 ? 2 : udzial))
}
# ctest for a suite that runs beside other builds and suites: a share of the cores' worth of
# tests at once, but none started while the load average stands at the number of cores or more
# (ctest starts one when none runs), so that a suite takes the cores that the others leave.
#   ctest_obok N ARGS...    ctest ARGS with at most one test per N cores at once, at least 2
ctest_obok() { # N, ctest's arguments
    local rdzenie
    rdzenie=$(nproc)
    local naraz=$((rdzenie / $1))
    shift
    ctest "$@" --parallel "$((naraz < 2 ? 2 : naraz))" --test-load "$rdzenie"
}
