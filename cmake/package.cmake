# The Debian package: ./dev package, or cpack -G DEB in the build directory, makes
# almanix_<version>_<arch>.deb with everything the installation puts under /usr:
#   bin/almanix -> ../lib/almanix/almanix, bin/almanix-cli, lib/almanix/modules/almanix-picture.so,
#   lib/almanix/help.chm,
#   share/applications/almanix.desktop, share/icons/hicolor/*/apps/almanix.png,
#   share/metainfo/example.almanix.Almanix.metainfo.xml, share/man/man1/almanix.1.gz and
#   almanix-cli.1.gz, share/doc/almanix/html/ (the help's pages, for a web browser),
#   share/doc/almanix/copyright (cmake/debian/copyright, machine-readable) and changelog.gz
#   (cmake/debian/changelog, whose first entry is PROJECT_VERSION)
# Depends: the shared libraries' packages as dpkg-shlibdeps finds them, and fonts-liberation
# for the metric-compatible faces the windows ask for.

# The manual page of almanix-cli, written from its own --help at build time.
if(TARGET almanix-cli)
  set(ALMANIX_MAN ${PROJECT_BINARY_DIR}/man/almanix-cli.1)
  add_custom_command(OUTPUT ${ALMANIX_MAN} ${ALMANIX_MAN}.gz
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:almanix-cli> -DVERSION=${PROJECT_VERSION}
            -DOUTPUT=${ALMANIX_MAN} -P ${CMAKE_CURRENT_LIST_DIR}/man_page.cmake
    COMMAND gzip -9nkf ${ALMANIX_MAN}
    DEPENDS almanix-cli ${CMAKE_CURRENT_LIST_DIR}/man_page.cmake
    COMMENT "Writing the manual page almanix-cli.1 from almanix-cli --help"
    VERBATIM)
  add_custom_target(almanix_man ALL DEPENDS ${ALMANIX_MAN}.gz)
  install(FILES ${ALMANIX_MAN}.gz DESTINATION share/man/man1)
endif()

# The licence and the release history, where Debian looks for them: the copyright file as it
# is, the changelog compressed (gzip -9n: no name or time stamp, so that builds are the same).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION share/doc/almanix)
set(ALMANIX_CHANGELOG ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${ALMANIX_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
          ${PROJECT_BINARY_DIR}/debian/changelog
  COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/debian/changelog
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(almanix_changelog ALL DEPENDS ${ALMANIX_CHANGELOG})
install(FILES ${ALMANIX_CHANGELOG} DESTINATION share/doc/almanix)

if(NOT TARGET almanix)
  return()
endif()

# The manual page of the desktop program, written by hand.
configure_file(${CMAKE_CURRENT_LIST_DIR}/almanix.1.in ${PROJECT_BINARY_DIR}/man/almanix.1 @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/almanix.1.gz
  COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/man/almanix.1
  DEPENDS ${PROJECT_BINARY_DIR}/man/almanix.1
  COMMENT "Compressing the manual page almanix.1"
  VERBATIM)
add_custom_target(almanix_man_gui ALL DEPENDS ${PROJECT_BINARY_DIR}/man/almanix.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/man/almanix.1.gz DESTINATION share/man/man1)

# The software centres' entry (AppStream).
configure_file(${CMAKE_CURRENT_LIST_DIR}/almanix.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/example.almanix.Almanix.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/example.almanix.Almanix.metainfo.xml DESTINATION share/metainfo)

# The help's pages for a web browser (the program carries its own copy).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/help/html/ DESTINATION share/doc/almanix/html)

find_program(DPKG_EXECUTABLE dpkg)
if(NOT DPKG_EXECUTABLE)
  return()
endif()
execute_process(COMMAND ${DPKG_EXECUTABLE} --print-architecture
  OUTPUT_VARIABLE ALMANIX_DEB_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME almanix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Almanix)
# The About box's contact address; the project has no other.
set(CPACK_PACKAGE_CONTACT "The Almanix developers <info@almanix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar converter and astronomical almanac")
# Lines of the extended description as they appear in the control file: at most 79
# characters, so that with dpkg's leading blank they fit an 80-column terminal.
set(CPACK_PACKAGE_DESCRIPTION [[
Almanix shows one day in the Gregorian, Chinese and Jewish calendars and as a
Julian day, side by side, and converts between them. A Moon and seasons window
shows the Moon's phase, illumination, age, distance and size, the next full
moon with its eclipse, the next blue moon and the starts of the seasons; a
calendar window shows a month with week numbers. almanix-cli offers the same
calculations to scripts.]])
# Installed into a staging DESTDIR with the prefix /usr, so that the menu entry names
# /usr/bin/almanix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ALMANIX_DEB_ARCH})
set(CPACK_DEBIAN_FILE_NAME "almanix_${PROJECT_VERSION}_${ALMANIX_DEB_ARCH}.deb")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Faces for the Chinese and Hebrew interfaces, so that no text is drawn as boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation, fonts-noto-cjk | fonts-wqy-microhei, fonts-noto-core | culmus")
# xdg-mime tells whether the desktop has a CHM viewer; without one the program's own help
# window opens.
# qt6-translations-l10n: Qt's own texts (dialogs, buttons) in the interface's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xchm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
