# GoogleTest built with the project from Debian's sources (package googletest), for a target
# that has no GoogleTest library of its own, such as a cross build. The same target names as
# find_package(GTest) gives.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(cel gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${cel})
        add_library(GTest::${cel} ALIAS ${cel})
    endif()
endforeach()
