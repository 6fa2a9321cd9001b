# QtTest tests of the main window, run on Qt's offscreen platform.
function(zorvan_test_okna nazwa)
    add_executable(${nazwa} ${nazwa}.cpp okno_straz.cpp okno_straz.h)
    set_target_properties(${nazwa} PROPERTIES AUTOMOC ON)
    target_link_libraries(${nazwa} PRIVATE zorvan_ui Qt6::Test zorvan_warnings)
    add_test(NAME ${nazwa} COMMAND ${nazwa})
    set_tests_properties(${nazwa} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        TIMEOUT 120)
endfunction()

zorvan_test_okna(okno_uklad_test)
zorvan_test_okna(okno_klawiatura_test)
zorvan_test_okna(okno_obliczenia_test)
zorvan_test_okna(okno_obrazki_test)

# Not a test: draws the window with a sample officer's results for script/screenshot.
add_executable(okno_zrzut okno_zrzut.cpp)
target_link_libraries(okno_zrzut PRIVATE zorvan_ui Qt6::Test zorvan_warnings)
