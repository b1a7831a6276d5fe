# The Debian packages: ./dev package, or cpack -G DEB in the build directory, makes two, one
# per install component, with what the installation puts under /usr:
#   almanix-cli_<version>_<arch>.deb (component cli): bin/almanix-cli,
#     share/man/man1/almanix-cli.1.gz, share/doc/almanix-cli/copyright and changelog.gz.
#     Depends: the C library (dpkg-shlibdeps; the C++ run-time library is linked in) and
#     tzdata, whose zoneinfo gives the zones and the places. No Qt.
#   almanix_<version>_<arch>.deb (component gui): bin/almanix -> ../lib/almanix/almanix,
#     lib/almanix/modules/almanix-picture.so, lib/almanix/help.chm,
#     share/applications/almanix.desktop, share/icons/hicolor/*/apps/almanix.png,
#     share/metainfo/example.almanix.Almanix.metainfo.xml, share/man/man1/almanix.1.gz,
#     share/doc/almanix/html/ (the help's pages, for a web browser), share/doc/almanix/copyright
#     and changelog.gz. Depends: almanix-cli of the same version, the Qt libraries
#     (dpkg-shlibdeps) and fonts-liberation for the metric-compatible faces the windows ask for.
# copyright is cmake/debian/copyright (machine-readable), changelog cmake/debian/changelog,
# whose first entry is PROJECT_VERSION.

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
  install(FILES ${ALMANIX_MAN}.gz DESTINATION share/man/man1 COMPONENT cli)
endif()

# The licence and the release history, where Debian looks for them: the copyright file as it
# is, the changelog compressed (gzip -9n: no name or time stamp, so that builds are the same).
foreach(component cli gui)
  set(doc share/doc/almanix)
  if(component STREQUAL "cli")
    set(doc share/doc/almanix-cli)
  endif()
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${doc} COMPONENT ${component})
endforeach()
set(ALMANIX_CHANGELOG ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${ALMANIX_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
          ${PROJECT_BINARY_DIR}/debian/changelog
  COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/debian/changelog
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(almanix_changelog ALL DEPENDS ${ALMANIX_CHANGELOG})
install(FILES ${ALMANIX_CHANGELOG} DESTINATION share/doc/almanix-cli COMPONENT cli)
install(FILES ${ALMANIX_CHANGELOG} DESTINATION share/doc/almanix COMPONENT gui)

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
install(FILES ${PROJECT_BINARY_DIR}/man/almanix.1.gz DESTINATION share/man/man1 COMPONENT gui)

# The software centres' entry (AppStream).
configure_file(${CMAKE_CURRENT_LIST_DIR}/almanix.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/example.almanix.Almanix.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/example.almanix.Almanix.metainfo.xml DESTINATION share/metainfo
  COMPONENT gui)

# The help's pages for a web browser (the program carries its own copy).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/help/html/ DESTINATION share/doc/almanix/html
  COMPONENT gui)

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
# One package per install component.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli gui)
set(CPACK_COMPONENTS_GROUPING IGNORE)
# Installed into a staging DESTDIR with the prefix /usr, so that the menu entry names
# /usr/bin/almanix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ALMANIX_DEB_ARCH})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Descriptions: a summary line, then lines of the extended description as they appear in the
# control file: at most 79 characters, so that with dpkg's leading blank they fit an
# 80-column terminal.
set(CPACK_DEBIAN_CLI_PACKAGE_NAME almanix-cli)
set(CPACK_DEBIAN_CLI_FILE_NAME "almanix-cli_${PROJECT_VERSION}_${ALMANIX_DEB_ARCH}.deb")
set(CPACK_DEBIAN_CLI_PACKAGE_DEPENDS "tzdata")
set(CPACK_DEBIAN_CLI_DESCRIPTION [[calendar converter and astronomical almanac for scripts
almanix-cli gives a day in the Gregorian, reformed Julian, Jewish and Chinese
calendars and as a Julian day, converts Jewish and Chinese dates, and lists
feasts, the holidays of three calendars, the Moon's phases, eclipses, the
solar terms and the seasons. At a place (a city of the time-zone table, or
latitude and longitude) it gives sunrise, sunset, twilights and the Moon, and
the Jewish times of the day with candle-lighting, havdalah and the weekly
Torah portion. Text, JSON and CSV records, and iCalendar files; no display.]])

set(CPACK_DEBIAN_GUI_PACKAGE_NAME almanix)
set(CPACK_DEBIAN_GUI_FILE_NAME "almanix_${PROJECT_VERSION}_${ALMANIX_DEB_ARCH}.deb")
set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS "almanix-cli (= ${PROJECT_VERSION}), fonts-liberation")
set(CPACK_DEBIAN_GUI_DESCRIPTION [[calendar converter and astronomical almanac
Almanix shows one day in the Gregorian, Chinese and Jewish calendars and as a
Julian day, side by side, and converts between them. A Moon and seasons window
shows the Moon's phase, illumination, age, distance and size, the next full
moon with its eclipse, the next blue moon and the starts of the seasons; a Sun
and Moon window shows sunrise, sunset, twilights, moonrise and moonset at a
place; a calendar window shows a month with week numbers. almanix-cli (its own
package) offers the same calculations and the Jewish times to scripts.]])
# xdg-mime tells whether the desktop has a CHM viewer; without one the program's own help
# window opens.
set(CPACK_DEBIAN_GUI_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_GUI_PACKAGE_SUGGESTS "xchm")
include(CPack)
