# Installing the desktop game and packaging it as a Debian package:
#   PREFIX/bin/zarimo                                  the app
#   PREFIX/share/zarimo/                               the generated assets and manifest.txt
#   PREFIX/share/applications/zarimo.desktop           the desktop entry
#   PREFIX/share/icons/hicolor/NxN/apps/zarimo.png     the icon at every size
#   PREFIX/share/doc/zarimo/README.md
# The app finds its assets relative to itself (../share/zarimo), so a copied tree works.
include(GNUInstallDirs)

install(TARGETS zarimo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ZARIMO_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zarimo
        PATTERN ".generated" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/hosts/desktop/zarimo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${ZARIMO_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB (from the build folder). The run-time packages of Debian 12 that hold the
# libraries the app links, with the lowest versions dpkg-shlibdeps finds (listed here
# rather than computed each time: dpkg-shlibdeps takes seconds); tests/install checks
# that every library the app needs is covered and that no build tool is listed.
set(CPACK_PACKAGE_NAME zarimo)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR "Zarimo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Makeover game for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "A touch-screen makeover game for children 3-8: a face spa, a hair salon, make-up,\n dress-up and a photo shoot, played with the mouse as the finger.")
set(CPACK_PACKAGE_CONTACT "Zarimo developers <zarimo@localhost>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libcurl4 (>= 7.68.0), libgcc-s1 (>= 3.0), libpixman-1-0 (>= 0.30.0), libpng16-16 (>= 1.6.2-1), libpugixml1v5 (>= 1.6), libsdl2-2.0-0 (>= 2.0.12), libsdl2-mixer-2.0-0 (>= 2.6.0), libstdc++6 (>= 12)")
include(CPack)
