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
