# almanix-cli maps no Qt library: its ELF's NEEDED entries (the shared libraries the loader
# binds before main) hold the C library and no libQt*.
#   cmake -DCLI=<almanix-cli> -P needed_libraries.cmake
execute_process(COMMAND readelf -d ${CLI} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf -d ${CLI} failed (${status})")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[([^]\n]*)\\]" needed "${dynamic}")
if(NOT needed MATCHES "libc\\.so")
  message(FATAL_ERROR "no NEEDED entry for the C library in:\n${dynamic}")
endif()
if(needed MATCHES "libQt|libicu")
  message(FATAL_ERROR "almanix-cli needs a Qt library:\n${needed}")
endif()
