# Writes the manual page almanix-cli.1 from the program's own help, so the two cannot drift:
# `almanix-cli --help` gives the name line, the synopsis, the command list and the notes;
# `almanix-cli COMMAND --help` the section of each command.
#   cmake -DCLI=<almanix-cli> -DVERSION=<x.y> -DOUTPUT=<file> -P man_page.cmake

# Text for roff: backslashes as \e, hyphens as \-, a leading dot or quote guarded by \&.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(run_help out)
  execute_process(COMMAND "${CLI}" ${ARGN} --help
    OUTPUT_VARIABLE text ERROR_VARIABLE error RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLI} ${ARGN} --help failed (${status}): ${error}")
  endif()
  # The usage line names the program as it was called; the page names it as installed.
  string(REPLACE "${CLI}" "almanix-cli" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

run_help(main)
# Lines of the main help: the name line, then blocks separated by blank lines.
string(REGEX MATCH "^[^\n]*" name_line "${main}")
string(REGEX REPLACE "^almanix-cli: *" "" summary "${name_line}")
string(REGEX REPLACE "\\.$" "" summary "${summary}")
string(REGEX MATCH "Usage:[^\n]*(\n +[^\n]*)*" usage "${main}")
string(REGEX MATCH "Commands:\n(  [^\n]*\n?)+" commands "${main}")
string(FIND "${main}" "${commands}" at)
string(LENGTH "${commands}" length)
math(EXPR at "${at} + ${length}")
string(SUBSTRING "${main}" ${at} -1 notes)
string(STRIP "${notes}" notes)
if(usage STREQUAL "" OR commands STREQUAL "" OR notes STREQUAL "")
  message(FATAL_ERROR "almanix-cli --help no longer has its usage, Commands: and notes blocks")
endif()

roff_text(summary "${summary}")
set(page ".TH ALMANIX\\-CLI 1 \"\" \"Almanix ${VERSION}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\nalmanix\\-cli \\- ${summary}\n")

string(REGEX REPLACE "^Usage: *" "" usage "${usage}")
string(REGEX REPLACE "\n +" "\n" usage "${usage}")
roff_text(usage "${usage}")
string(APPEND page ".SH SYNOPSIS\n.nf\n${usage}\n.fi\n")

# The notes are paragraphs wrapped for a terminal; a line ending in a full stop ends one.
roff_text(notes "${notes}")
string(REGEX REPLACE "\\.\n" ".\n.PP\n" notes "${notes}")
string(APPEND page ".SH DESCRIPTION\n${notes}\n")

string(APPEND page ".SH COMMANDS\n")
# One line per command: "  NAME ARGUMENTS   Summary." (names only through the list: the
# summaries hold brackets, which CMake lists would take as grouping).
string(REGEX MATCHALL "\n  [a-z][a-z-]*" names "\n${commands}")
foreach(name IN LISTS names)
  string(STRIP "${name}" command)
  string(REGEX MATCH "\n  ${command}[^\n]*" line "\n${commands}")
  string(REGEX REPLACE "^\n  (.*[^ ])   +.*$" "\\1" synopsis "${line}")
  run_help(help ${command})
  roff_text(synopsis "${synopsis}")
  roff_text(help "${help}")
  string(APPEND page ".SS ${synopsis}\n.nf\n${help}\n.fi\n")
endforeach()

string(APPEND page ".SH SEE ALSO\n\\fBalmanix\\fR, the calendar converter and almanac "
  "whose calculations these are; its help (Help > Contents, F1).\n")
file(WRITE "${OUTPUT}" "${page}")
