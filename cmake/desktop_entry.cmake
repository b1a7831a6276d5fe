# The desktop menu entry for a program installed under PREFIX, from the template
# almanix.desktop.in (@EXEC@, @TRYEXEC@). Used by the installation and by tests/install:
#   include(desktop_entry.cmake)
#   almanix_write_desktop_entry(TEMPLATE PREFIX DIRECTORY)   -> DIRECTORY/almanix.desktop
#
# Exec= and TryExec= follow freedesktop.org's desktop entry format, version 1.4 ("The Exec
# key", "Possible value types"): Exec quotes the path in double quotes, escapes ", `, $ and \ inside them with
# a backslash and doubles %; then both keys, being strings, escape every backslash once more
# and write a line end, tab or carriage return as \n, \t, \r. A literal backslash in the path
# therefore reads \\\\ in Exec and \\ in TryExec.

function(almanix_desktop_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(almanix_write_desktop_entry template prefix directory)
  set(program "${prefix}/bin/almanix")
  set(argument "${program}")
  foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" argument "${argument}")
  endforeach()
  string(REPLACE "%" "%%" argument "${argument}")
  almanix_desktop_string(exec "\"${argument}\"")
  almanix_desktop_string(try_exec "${program}")

  file(READ "${template}" entry)
  string(REPLACE "@EXEC@" "${exec}" entry "${entry}")
  string(REPLACE "@TRYEXEC@" "${try_exec}" entry "${entry}")
  message(STATUS "Installing: ${directory}/almanix.desktop")
  file(MAKE_DIRECTORY "${directory}")
  file(WRITE "${directory}/almanix.desktop" "${entry}")
endfunction()
