# The main window TForm1 and its pictures: library zorvan_ui.

# The two JPEGs are compiled into the program as byte arrays, so nothing is read from disk.
set(zorvan_obrazki_cpp)
foreach(obrazek IN ITEMS fotka logo)
    set(wyjscie ${CMAKE_CURRENT_BINARY_DIR}/obrazek_${obrazek}.cpp)
    add_custom_command(
        OUTPUT ${wyjscie}
        COMMAND ${CMAKE_COMMAND} -DWEJSCIE=${CMAKE_CURRENT_SOURCE_DIR}/obrazki/${obrazek}.jpg
                -DWYJSCIE=${wyjscie} -DFUNKCJA=jpeg_${obrazek}
                -P ${CMAKE_CURRENT_SOURCE_DIR}/osadz_plik.cmake
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/obrazki/${obrazek}.jpg
                ${CMAKE_CURRENT_SOURCE_DIR}/osadz_plik.cmake
        COMMENT "Embedding ${obrazek}.jpg"
        VERBATIM)
    list(APPEND zorvan_obrazki_cpp ${wyjscie})
endforeach()

add_library(zorvan_ui STATIC
    Program1.cpp
    Program1.h
    kontrolki.cpp
    pole_wejsciowe.cpp
    obrazek.cpp
    dekoduj_jpeg.cpp
    ${zorvan_obrazki_cpp}
)
set_target_properties(zorvan_ui PROPERTIES AUTOMOC ON)
target_include_directories(zorvan_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zorvan_ui
    PUBLIC zorvan_calc Qt6::Widgets
    PRIVATE zorvan_aplikacja JPEG::JPEG zorvan_warnings)
