# cmake -DTEMPLATE=... -DPREFIX=... -DDIR=... -P write_desktop_entry.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/desktop_entry.cmake)
almanix_write_desktop_entry("${TEMPLATE}" "${PREFIX}" "${DIR}")
