# Start-up, the error display, the icon and desktop integration.
# Included from ui/CMakeLists.txt after the main window (okno.cmake).

include(GNUInstallDirs)

set(ZORVAN_UI_DIR ${CMAKE_CURRENT_LIST_DIR})

# The application object with its guard, the error box and the start-up sequence. Kept apart
# from the executable so that tests drive the very same code.
add_library(zorvan_aplikacja STATIC
    ${ZORVAN_UI_DIR}/aplikacja.cpp
    ${ZORVAN_UI_DIR}/pokaz_blad.cpp
    ${ZORVAN_UI_DIR}/sygnaly_zamkniecia.cpp
    ${ZORVAN_UI_DIR}/uruchom.cpp
)
target_include_directories(zorvan_aplikacja PUBLIC ${ZORVAN_UI_DIR})
target_link_libraries(zorvan_aplikacja PUBLIC Qt6::Widgets zorvan_calc PRIVATE zorvan_warnings)
qt_add_resources(zorvan_aplikacja zorvan_ikona
    PREFIX /ikona
    BASE ${ZORVAN_UI_DIR}/ikona
    FILES
        ${ZORVAN_UI_DIR}/ikona/zorvan-32.png
        ${ZORVAN_UI_DIR}/ikona/zorvan-64.png
        ${ZORVAN_UI_DIR}/ikona/zorvan-96.png
)

if(TARGET zorvan_ui)
    add_executable(zorvan ${ZORVAN_UI_DIR}/main.cpp)
    target_link_libraries(zorvan PRIVATE zorvan_aplikacja zorvan_ui zorvan_warnings)
    install(TARGETS zorvan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The icon in the hicolor theme, for the menu entry.
foreach(rozmiar 32 64 96)
    install(FILES ${ZORVAN_UI_DIR}/ikona/zorvan-${rozmiar}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${rozmiar}x${rozmiar}/apps
        RENAME zorvan.png)
endforeach()
