# What the Emscripten build (web/: the page and zorvan-calc for node) needs beyond
# cmake/zorvan_wspolne.cmake.

if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "This project is built with Emscripten: emcmake cmake -S ${CMAKE_CURRENT_SOURCE_DIR} ...")
endif()

# The calculation's errors are C++ exceptions; Emscripten leaves them off unless asked.
string(APPEND CMAKE_CXX_FLAGS " -fexceptions")

# Links `cel` with exceptions on. Emscripten's JavaScript tools need Debian's node modules
# (acorn), which a node from outside Debian does not look for.
function(zorvan_emscripten_link cel)
    target_link_options(${cel} PRIVATE -fexceptions)
    set_property(TARGET ${cel} PROPERTY
        RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
endfunction()
