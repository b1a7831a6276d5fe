# The installed layout: cmake --install into a scratch prefix, checked by install_test.sh.
if(TARGET almanix)
  add_test(NAME install_layout
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${PROJECT_BINARY_DIR}
            ${CMAKE_CURRENT_BINARY_DIR}/install-prefix)
  set_tests_properties(install_layout PROPERTIES LABELS "install")

  # The program without a display: one line and status 1, not Qt's abort.
  add_test(NAME no_display
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/no_display_test.sh $<TARGET_FILE:almanix>)
  set_tests_properties(no_display PROPERTIES LABELS "install")

  # The documentation's pictures drawn as of a fixed moment (./dev screenshot --refresh).
  add_test(NAME screenshot_clock
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/screenshot_test.sh $<TARGET_FILE:almanix>
            ${CMAKE_CURRENT_BINARY_DIR}/screenshots)
  set_tests_properties(screenshot_clock PROPERTIES LABELS "install")

  # The Debian package's control fields and contents (built into a scratch folder, never
  # installed). cmake/package.cmake writes the CPack configuration on a Debian system.
  find_program(ALMANIX_DPKG dpkg)
  if(ALMANIX_DPKG)
    add_test(NAME package
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${PROJECT_BINARY_DIR}
              ${CMAKE_CURRENT_BINARY_DIR}/package)
    set_tests_properties(package PROPERTIES LABELS "install")
  endif()
endif()

# The menu entry for install prefixes with blanks, %, quotes, backslashes and $.
add_test(NAME desktop_entry
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/desktop_entry_test.sh ${PROJECT_SOURCE_DIR}
          ${CMAKE_CURRENT_BINARY_DIR}/desktop-entries)
set_tests_properties(desktop_entry PROPERTIES LABELS "install")
