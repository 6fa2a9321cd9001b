# shellcheck shell=bash
# Sourced by script/test (not run on its own): the pool of tokens that its builds share, one
# token a core. The release build has the pool to itself; then the three lanes build side by
# side, each starting as many jobs as there are cores, and script/zeton lets only as many
# compilations and links run at once in all as the pool holds: a lane takes the cores that the
# others leave, while they run their suites or wait. kompilator.sh puts script/zeton before
# ccache in every compiler and linker launcher of a build directory configured while the pool
# is there.
#   otworz_pule N DIR   makes the pool of N tokens in DIR and exports its path as
#                       ZORVAN_ZETONY; this shell keeps it open until it exits, since a named
#                       pipe holds its bytes only while some process has it open
otworz_pule() { # N, directory
    mkfifo "$2/zetony"
    exec {ZORVAN_PULA}<>"$2/zetony"
    printf '%*s' "$1" '' | tr ' ' + >&"$ZORVAN_PULA"
    export ZORVAN_ZETONY=$2/zetony
}
