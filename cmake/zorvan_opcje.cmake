# Every build option of Zorvan, in one place. Both top-level projects include this file: the
# desktop and headless build (CMakeLists.txt) and the page with zorvan-calc for node, which
# Emscripten configures on its own (web/CMakeLists.txt). An option that only one of them reads is
# harmless in the other's cache.
include_guard(GLOBAL)

# What is built.
option(ZORVAN_BUILD_GUI "Build the Qt window (needs Qt 6 Widgets and libjpeg)" ON)
option(ZORVAN_BUILD_TESTS "Build the test suite" ON)
option(ZORVAN_BUILD_BENCH "Build the benchmarks (needs Google Benchmark)" ON)
option(ZORVAN_BUILD_TOOLS
    "Build the programs that are only run by hand: the exhaustive comparisons, the comparison with Boost.Multiprecision, the engine measurement"
    ON)

# Off by default, so that a packager with a newer compiler is not stopped by a warning it adds;
# script/test and CI turn it on.
option(ZORVAN_WERROR "Treat warnings in Zorvan's own code as errors" OFF)

# The extended steps in integer arithmetic even where long double is the x87 format (elsewhere
# they are computed that way anyway).
option(ZORVAN_SOFT_EXTENDED
    "Compute the extended steps in integer arithmetic even where long double is the x87 format" OFF)

# The exhaustive comparisons (every float, 10 million texts, 10^9 operations) as ctest tests with
# the label pelna; they need ZORVAN_BUILD_TOOLS.
option(ZORVAN_EXHAUSTIVE
    "Register the exhaustive comparisons as tests labelled pelna" OFF)

# The fuzz targets linked with libFuzzer rather than with the replay main (clang only).
option(ZORVAN_FUZZ "Link the fuzz targets with libFuzzer (needs clang)" OFF)

# The page's tests in headless Chromium, Firefox ESR and WebKitGTK (web/ only).
option(ZORVAN_WEB_TESTS "Register the page's tests in headless Chromium, Firefox ESR and WebKitGTK" ON)

if(ZORVAN_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZORVAN_FUZZ needs clang (libFuzzer); use the asan preset")
endif()
if(ZORVAN_EXHAUSTIVE AND NOT ZORVAN_BUILD_TOOLS)
    message(FATAL_ERROR "ZORVAN_EXHAUSTIVE needs ZORVAN_BUILD_TOOLS=ON")
endif()
