# Installing the desktop game and packaging it as a Debian package:
#   PREFIX/games/zarimo                                the app (a game: Debian's /usr/games)
#   PREFIX/share/zarimo/                               the generated assets and manifest.txt
#   PREFIX/share/applications/zarimo.desktop           the desktop entry
#   PREFIX/share/icons/hicolor/NxN/apps/zarimo.png     the icon at every size
#   PREFIX/share/man/man6/zarimo.6.gz                  the manual page (from --help's tables)
#   PREFIX/share/doc/zarimo/README.md, copyright, changelog.gz
# The app finds its assets relative to itself (../share/zarimo), so a copied tree works;
# the installed program is built without the build tree's asset folder.
include(GNUInstallDirs)

set(ZARIMO_VERSION 0.1.0)
set(ZARIMO_MAINTAINER "Zarimo developers <zarimo@quorvel.com>"
    CACHE STRING "The package's maintainer, name and mail address")
set(ZARIMO_INSTALL_GAMESDIR games CACHE STRING "Where the game is installed, under the prefix")

# The changelog Debian wants in every package, compressed reproducibly (no name, no time).
set(_package_dir ${CMAKE_SOURCE_DIR}/hosts/desktop/package)
configure_file(${_package_dir}/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/package/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog
  COMMENT "Package changelog")
add_custom_target(zarimo_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.gz)

install(TARGETS zarimo_installed RUNTIME DESTINATION ${ZARIMO_INSTALL_GAMESDIR})
install(DIRECTORY ${ZARIMO_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zarimo
        PATTERN ".generated" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/hosts/desktop/zarimo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${ZARIMO_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${ZARIMO_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${_package_dir}/copyright
              ${CMAKE_BINARY_DIR}/package/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB (from the build folder). The run-time packages of Debian 12 that hold the
# libraries the app links, with the lowest versions dpkg-shlibdeps finds (listed here
# rather than computed each time: dpkg-shlibdeps takes seconds); tests/install checks
# that every library the app needs is covered and that no build tool is listed.
set(CPACK_PACKAGE_NAME zarimo)
set(CPACK_PACKAGE_VERSION ${ZARIMO_VERSION})
set(CPACK_PACKAGE_VENDOR "Zarimo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Makeover game for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "A touch-screen makeover game for children 3-8: a face spa, a hair salon,\n make-up, dress-up and a photo shoot, played with the mouse as the finger.")
set(CPACK_PACKAGE_CONTACT "${ZARIMO_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libcurl4 (>= 7.68.0), libgcc-s1 (>= 3.0), libpixman-1-0 (>= 0.30.0), libpng16-16 (>= 1.6.2-1), libpugixml1v5 (>= 1.6), libsdl2-2.0-0 (>= 2.0.12), libsdl2-mixer-2.0-0 (>= 2.6.0), libstdc++6 (>= 12)")
include(CPack)
