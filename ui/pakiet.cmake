# The Debian package: `cpack -G DEB` in the build directory writes zorvan_<version>_<arch>.deb
# with everything `cmake --install` puts in place: bin/zorvan, bin/zorvan-calc, the menu entry,
# the icons and the metainfo. Its dependencies are read off the binaries by dpkg-shlibdeps.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "estimates a police officer's monthly pension")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zorvan takes a police officer's pay, years of service, special service, civilian work,\n\
school and age, and shows the monthly pension today and after 1 to 20 more years of service,\n\
under the old and the new system. The window is in Polish; zorvan-calc does the same\n\
calculation from the command line.")
set(CPACK_PACKAGE_CONTACT "Zorvan developers <devel@zorvan.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(CPack)
