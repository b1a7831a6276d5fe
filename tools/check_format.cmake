# Fails when a C or C++ file of the tree differs from the layout of .clang-format.
#   cmake -DROOT=<source dir> [-DBUILD=<build dir>] -P tools/check_format.cmake
# The layout is clang-format 14's (another version lays some constructs out differently, so
# another version is refused). Build folders (any folder holding a CMakeCache.txt, build/,
# build-*/ and BUILD) and .git are left out; generated sources live in the build folder.
# Without any clang-format the check says so and is skipped (CTest reads "format: skipped").
# tools/apply_style.sh lays every such file out again.
if(NOT ROOT)
  get_filename_component(ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

find_program(CLANG_FORMAT NAMES clang-format-14 clang-format NO_CACHE)
if(NOT CLANG_FORMAT)
  message(STATUS "format: skipped: clang-format is not installed (./dev setup installs it)")
  return()
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --version OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version MATCHES "version 14\\.")
  message(FATAL_ERROR "format: ${CLANG_FORMAT} is \"${version}\"; the layout is clang-format 14's "
                      "(Debian's clang-format-14, installed by ./dev setup)")
endif()

# The folders to leave out: .git and every build folder at the top of the tree.
set(skip "${ROOT}/.git")
if(BUILD)
  list(APPEND skip "${BUILD}")
endif()
file(GLOB tops LIST_DIRECTORIES true "${ROOT}/*")
foreach(top IN LISTS tops)
  get_filename_component(name "${top}" NAME)
  if(IS_DIRECTORY "${top}" AND (EXISTS "${top}/CMakeCache.txt" OR name MATCHES "^build(-.*)?$"))
    list(APPEND skip "${top}")
  endif()
endforeach()

file(GLOB_RECURSE all "${ROOT}/*.h" "${ROOT}/*.hpp" "${ROOT}/*.c" "${ROOT}/*.cc" "${ROOT}/*.cpp"
     "${ROOT}/*.cxx")
set(files "")
foreach(src IN LISTS all)
  set(keep TRUE)
  foreach(dir IN LISTS skip)
    string(FIND "${src}" "${dir}/" at)
    if(at EQUAL 0)
      set(keep FALSE)
      break()
    endif()
  endforeach()
  if(keep)
    list(APPEND files "${src}")
  endif()
endforeach()
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "format: no C++ file found under ${ROOT}")
endif()

# One run over every file: each difference is reported as "<file>:<line>:<col>: error: ...".
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror --ferror-limit=1 ${files}
                WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE result ERROR_VARIABLE report
                OUTPUT_QUIET)
string(REGEX MATCHALL "[^\n]+: error: [^\n]*clang-format[^\n]*" lines "${report}")
set(differ "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*$" "" src "${line}")
  file(RELATIVE_PATH rel "${ROOT}" "${src}")
  list(APPEND differ "${rel}")
endforeach()
list(REMOVE_DUPLICATES differ)
list(LENGTH differ faults)
if(faults GREATER 0)
  list(JOIN differ "\n  " names)
  message(FATAL_ERROR "format: ${faults} of ${count} files differ from .clang-format "
                      "(clang-format -i FILE, or tools/apply_style.sh for the tree):\n  ${names}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "format: ${CLANG_FORMAT} failed (${result}):\n${report}")
endif()
message(STATUS "format: ${count} files, every one laid out as .clang-format says")
