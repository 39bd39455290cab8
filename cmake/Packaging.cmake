# Installs the game where the FHS and the freedesktop conventions put things, and packs it as a
# Debian package: bin/reedwater, share/reedwater/ (data and font), the desktop entry, the icon in
# the hicolor theme's sizes, the AppStream metadata and the manual page.
set(RW_APP_ID com.reedwater.hunting)
set(RW_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(RW_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(RW_MAINTAINER "Reedwater Developers <developers@reedwater.example.org>" CACHE STRING
    "Name <address> of the package's maintainer")
set(RW_HOMEPAGE "https://reedwater.example.org/" CACHE STRING "The game's home page")

install(TARGETS reedwater RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The developers' scripts (screenshots, measurements, the demo) and the designers' notes stay in the
# source tree.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${RW_INSTALL_DATADIR}
        PATTERN scripts EXCLUDE PATTERN demo.txt EXCLUDE PATTERN *.md EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/THIRD-PARTY-NOTICES.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/reedwater)

# The interface font goes with the game, so an installed copy does not depend on where a system
# keeps its fonts. Its licence travels with it.
find_file(RW_UI_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)
install(FILES ${RW_UI_FONT} DESTINATION ${RW_INSTALL_DATADIR}/fonts)
# Minimal images may drop /usr/share/doc; the font still installs, and the build says what is missing.
find_file(RW_UI_FONT_LICENSE copyright PATHS /usr/share/doc/fonts-dejavu-core NO_DEFAULT_PATH)
if(RW_UI_FONT_LICENSE)
  install(FILES ${RW_UI_FONT_LICENSE} DESTINATION ${RW_INSTALL_DATADIR}/fonts RENAME DejaVuSans-Bold.LICENSE)
else()
  message(WARNING "the font's licence text (fonts-dejavu-core's copyright file) was not found; it will not be installed")
endif()

# The desktop entry and the metainfo speak every language the game does: msgfmt merges their
# translations from the game's own catalogues (data/locale) into the configured English files.
find_program(RW_MSGFMT msgfmt REQUIRED)
file(GLOB rw_catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/locale/*.po)
set(rw_linguas)
set(rw_catalogue_copies)
foreach(po ${rw_catalogues})
  get_filename_component(lang ${po} NAME_WE)
  list(APPEND rw_catalogue_copies ${RW_DESKTOP_DIR}/po/${lang}.po)
  if(NOT lang STREQUAL "en")
    list(APPEND rw_linguas ${lang})
  endif()
endforeach()
string(REPLACE ";" " " rw_linguas_line "${rw_linguas}")
file(WRITE ${RW_DESKTOP_DIR}/po/LINGUAS "${rw_linguas_line}\n")
configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/reedwater.desktop.in
               ${RW_DESKTOP_DIR}/english/${RW_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/reedwater.metainfo.xml.in
               ${RW_DESKTOP_DIR}/english/${RW_APP_ID}.metainfo.xml @ONLY)
add_custom_command(OUTPUT ${rw_catalogue_copies}
                   COMMAND ${CMAKE_COMMAND} -E copy ${rw_catalogues} ${RW_DESKTOP_DIR}/po/
                   DEPENDS ${rw_catalogues})
add_custom_command(OUTPUT ${RW_DESKTOP_DIR}/${RW_APP_ID}.desktop
                   COMMAND ${RW_MSGFMT} --desktop --template=${RW_DESKTOP_DIR}/english/${RW_APP_ID}.desktop
                           -d ${RW_DESKTOP_DIR}/po -o ${RW_DESKTOP_DIR}/${RW_APP_ID}.desktop
                   DEPENDS ${RW_DESKTOP_DIR}/english/${RW_APP_ID}.desktop ${rw_catalogue_copies}
                   COMMENT "Translating the desktop entry")
add_custom_command(OUTPUT ${RW_DESKTOP_DIR}/${RW_APP_ID}.metainfo.xml
                   COMMAND ${RW_MSGFMT} --xml --template=${RW_DESKTOP_DIR}/english/${RW_APP_ID}.metainfo.xml
                           -d ${RW_DESKTOP_DIR}/po -o ${RW_DESKTOP_DIR}/${RW_APP_ID}.metainfo.xml
                   DEPENDS ${RW_DESKTOP_DIR}/english/${RW_APP_ID}.metainfo.xml ${rw_catalogue_copies}
                   COMMENT "Translating the software centre's metainfo")
install(FILES ${RW_DESKTOP_DIR}/${RW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RW_DESKTOP_DIR}/${RW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(icon_files)
foreach(size ${RW_ICON_SIZES})
  list(APPEND icon_files ${RW_DESKTOP_DIR}/icons/${size}x${size}/apps/${RW_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND reedwater-icon ${RW_DESKTOP_DIR}/icons ${RW_APP_ID} ${RW_ICON_SIZES}
                   DEPENDS reedwater-icon
                   COMMENT "Painting the desktop icon")

set(man_page ${RW_DESKTOP_DIR}/reedwater.6.gz)
add_custom_command(OUTPUT ${man_page}
                   COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:reedwater> -DOUT=${man_page}
                           -DVERSION=${PROJECT_VERSION} -DDATADIR=${RW_INSTALL_DATADIR}
                           -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
                   DEPENDS reedwater ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
                   COMMENT "Writing the manual page from reedwater --help")
add_custom_target(rw_desktop_files ALL DEPENDS ${icon_files} ${man_page} ${RW_DESKTOP_DIR}/${RW_APP_ID}.desktop
                                             ${RW_DESKTOP_DIR}/${RW_APP_ID}.metainfo.xml)

install(DIRECTORY ${RW_DESKTOP_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# `cpack -G DEB` in the build folder makes reedwater_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME reedwater)
set(CPACK_PACKAGE_VENDOR "The Reedwater developers")
set(CPACK_PACKAGE_CONTACT "${RW_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RW_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RW_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person hunting game by a lake")
set(CPACK_PACKAGE_DESCRIPTION "Duck, bird and deer hunting by a lake, played in a window with the mouse,
the keyboard or a gamepad: a story tutorial and three hunting modes of ten
levels each, in eight languages.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked libraries come from dpkg-shlibdeps; EGL and the Mesa drivers are opened at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri, fonts-dejavu-core")
# Debian's layout, applied to the package's staging folder only (a ~/.local install keeps bin/ and
# its own font): the game in /usr/games, the font linked from fonts-dejavu-core, the copyright file
# and changelog where Debian keeps them.
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianLayout.cmake)
set(RW_DEB_FILES ${CMAKE_BINARY_DIR}/debian)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_RW_DEB_FILES ${RW_DEB_FILES})
set(CPACK_RW_FONT ${RW_UI_FONT})
include(CPack)
