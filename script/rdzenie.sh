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
# ctest with a share of the cores' worth of tests at once: the suites are not held by the pool
# of tokens (script/zetony.sh), and a test waits on a browser, qemu or wine as often as it
# computes, so each suite takes a fixed share, which the builds beside it fill when it idles.
#   ctest_obok N ARGS...    ctest ARGS with one test per N cores at once, at least 2
ctest_obok() { # N, ctest's arguments
    local naraz=$(($(nproc) / $1))
    shift
    ctest "$@" --parallel "$((naraz < 2 ? 2 : naraz))"
}
