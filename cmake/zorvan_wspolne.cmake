# Settings every Zorvan build shares, whichever project includes it: the desktop and headless
# build (the top-level CMakeLists.txt) and the Emscripten build of the page and of zorvan-calc for
# node (web/). The options are in zorvan_opcje.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/zorvan_opcje.cmake)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# Warnings that fail the build apply to our own targets only, through this interface library.
add_library(zorvan_warnings INTERFACE)
target_compile_options(zorvan_warnings INTERFACE -Wall -Wextra)
if(ZORVAN_WERROR)
    target_compile_options(zorvan_warnings INTERFACE -Werror)
endif()
# GCC 12 reports impossible overlaps inside libstdc++'s std::string at -O3 (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(zorvan_warnings INTERFACE -Wno-restrict)
endif()
