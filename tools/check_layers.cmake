# Fails when a source file includes a header of a layer above its own.
#   cmake -DROOT=<source dir> -P tools/check_layers.cmake
# Calls run one way: rtl -> time -> astro -> calendar -> almanac -> civil -> chart -> mooncomp
# -> ui, cli.
# A file may include its own layer and those below it; ui and cli sit side by side and
# include neither each other. tests/, bench/ and tools/ stand outside the layers.
# The layers up to chart are standard C++: a Qt header there (<QString>, <QtCore/...>) fails too.
if(NOT ROOT)
  get_filename_component(ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

set(LAYERS rtl time astro calendar almanac civil chart mooncomp ui cli)
set(RANK_rtl 0)
set(RANK_time 1)
set(RANK_astro 2)
set(RANK_calendar 3)
set(RANK_almanac 4)
set(RANK_civil 5)
set(RANK_chart 6)
set(RANK_mooncomp 7)
set(RANK_ui 8)
set(RANK_cli 8)
set(LAST_PLAIN_RANK 6)  # chart

set(faults 0)
set(checked 0)
foreach(layer IN LISTS LAYERS)
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(src IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    if(RANK_${layer} LESS_EQUAL LAST_PLAIN_RANK)
      file(STRINGS "${src}" qt REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
      foreach(line IN LISTS qt)
        file(RELATIVE_PATH rel "${ROOT}" "${src}")
        message(SEND_ERROR "${rel}: ${line}: ${layer} is standard C++ and may not use Qt")
        math(EXPR faults "${faults} + 1")
      endforeach()
    endif()
    file(STRINGS "${src}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]+" target "${header}")
      if(NOT DEFINED RANK_${target} OR target STREQUAL layer)
        continue()  # own layer, or a header of no layer (generated, system)
      endif()
      if(RANK_${target} GREATER_EQUAL RANK_${layer})
        file(RELATIVE_PATH rel "${ROOT}" "${src}")
        message(SEND_ERROR "${rel}: includes \"${header}\": ${layer} may not include ${target}")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) run against the layers")
endif()
message(STATUS "layers: ${checked} files, every include runs downward")
