# What the Emscripten build (web/: the page and zorvan-calc for node) needs beyond
# cmake/zorvan_wspolne.cmake.

if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "This project is built with Emscripten: emcmake cmake -S ${CMAKE_CURRENT_SOURCE_DIR} ...")
endif()

# The calculation's errors are C++ exceptions; Emscripten leaves them off unless asked. WebAssembly's
# own exceptions (every engine the page is tested in has them, and node) throw and catch inside the
# module: with Emscripten's JavaScript ones, every call that might throw went out through
# JavaScript and back, which cost the CSV batch about a sixth of its time, and the page about 35 KB.
string(APPEND CMAKE_CXX_FLAGS " -fwasm-exceptions")

# Links `cel` with exceptions on. Emscripten's JavaScript tools need Debian's node modules
# (acorn), which a node from outside Debian does not look for.
function(zorvan_emscripten_link cel)
    target_link_options(${cel} PRIVATE -fwasm-exceptions)
    set_property(TARGET ${cel} PROPERTY
        RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
endfunction()
