# Tests of start-up, the guard and the error box. Every one runs on Qt's offscreen platform and
# closes the boxes it provokes itself.

set(ZORVAN_TESTY_UI_DIR ${CMAKE_CURRENT_LIST_DIR})

function(zorvan_test_aplikacji nazwa)
    add_executable(${nazwa} ${ARGN})
    set_target_properties(${nazwa} PROPERTIES AUTOMOC ON)
    target_include_directories(${nazwa} PRIVATE ${ZORVAN_TESTY_UI_DIR})
    target_link_libraries(${nazwa} PRIVATE zorvan_aplikacja Qt6::Test zorvan_warnings)
    add_test(NAME ${nazwa} COMMAND ${nazwa})
    set_tests_properties(${nazwa} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endfunction()

zorvan_test_aplikacji(aplikacja_straznik_test ${ZORVAN_TESTY_UI_DIR}/aplikacja_straznik_test.cpp)
# This one raises errors from mouse and key handlers of a test window, so they unwind through
# Qt's own event dispatch on their way to the guard in notify; Qt is built without exception
# support and never frees the copies of the event it holds there, a few hundred bytes per error.
# The leak is Qt's; the sanitizers still check everything else. (The main window shows a run's
# error at the START slot, so its errors never take that path: the tests below keep the check.)
set(zorvan_bez_wyciekow "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=detect_leaks=0")
set_tests_properties(aplikacja_straznik_test PROPERTIES ENVIRONMENT "${zorvan_bez_wyciekow}")
zorvan_test_aplikacji(aplikacja_start_test ${ZORVAN_TESTY_UI_DIR}/aplikacja_start_test.cpp)

if(TARGET zorvan_ui)
    zorvan_test_aplikacji(aplikacja_okno_test ${ZORVAN_TESTY_UI_DIR}/aplikacja_okno_test.cpp)
    target_link_libraries(aplikacja_okno_test PRIVATE zorvan_ui)
    # Two thousand presses of START with random texts. Every error is shown at the START slot, so
    # none unwinds through Qt's frames and the leak check stays on.
    zorvan_test_aplikacji(aplikacja_soak_test ${ZORVAN_TESTY_UI_DIR}/aplikacja_soak_test.cpp)
    target_link_libraries(aplikacja_soak_test PRIVATE zorvan_ui)
    zorvan_test_aplikacji(aplikacja_blad_w_slocie_test
        ${ZORVAN_TESTY_UI_DIR}/aplikacja_blad_w_slocie_test.cpp)
    target_link_libraries(aplikacja_blad_w_slocie_test PRIVATE zorvan_ui)
endif()

if(TARGET zorvan)
    zorvan_test_aplikacji(aplikacja_program_test ${ZORVAN_TESTY_UI_DIR}/aplikacja_program_test.cpp)
    target_compile_definitions(aplikacja_program_test PRIVATE
        ZORVAN_PROGRAM="$<TARGET_FILE:zorvan>")
endif()
