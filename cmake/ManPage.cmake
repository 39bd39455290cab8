# Writes the game's manual page (section 6, games) from what `reedwater --help` prints, so the two
# never disagree. Run with -DGAME=<executable> -DOUT=<file.6.gz> -DVERSION=<x.y.z> -DDATADIR=<data folder under the prefix>.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${GAME} --help failed (${rc})")
endif()

# Text safe in roff: backslashes and hyphens escaped, no line taken for a request.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(section "")
set(synopsis "")
set(options "")
set(notes "")
set(commands "")
foreach(line IN LISTS lines)
  if(line MATCHES "^usage: reedwater (.*)$")
    roff_text(synopsis "${CMAKE_MATCH_1}")
    set(section options)
  elseif(line MATCHES "^script commands")
    set(section commands)
  elseif(line STREQUAL "")
    continue()
  elseif(section STREQUAL "options" AND line MATCHES "^  (--[a-z-]+)( [A-Z]+)? +(.*)$")
    roff_text(flag "${CMAKE_MATCH_1}")
    roff_text(arg "${CMAKE_MATCH_2}")
    roff_text(text "${CMAKE_MATCH_3}")
    string(STRIP "${arg}" arg)
    if(NOT arg STREQUAL "")
      set(arg " \\fI${arg}\\fR")
    endif()
    string(APPEND options ".TP\n\\fB${flag}\\fR${arg}\n${text}\n")
  elseif(section STREQUAL "options" AND options AND line MATCHES "^   +(.*)$")
    roff_text(text "${CMAKE_MATCH_1}")  # an option's text continued
    string(APPEND options "${text}\n")
  elseif(section STREQUAL "options")
    roff_text(text "${line}")
    string(APPEND notes ".PP\n${text}\n")
  elseif(section STREQUAL "commands")
    if(line MATCHES "^  (.*)$")
      set(line "${CMAKE_MATCH_1}")
    endif()
    roff_text(text "${line}")
    string(APPEND commands "${text}\n")
  endif()
endforeach()
if(NOT synopsis OR NOT options OR NOT commands)
  message(FATAL_ERROR "${GAME} --help no longer reads as usage, options and script commands")
endif()

string(TIMESTAMP year "%Y" UTC)
roff_text(datadir "${DATADIR}")
file(WRITE ${OUT}.tmp ".TH REEDWATER 6 \"${year}\" \"reedwater ${VERSION}\" \"Games\"
.SH NAME
reedwater \\- a first\\-person hunting game by a lake
.SH SYNOPSIS
\\fBreedwater\\fR ${synopsis}
.SH DESCRIPTION
Duck, bird and deer hunting by a lake, played in a window with the mouse as a finger on the
on\\-screen controls, or with the keyboard, the mouse and a gamepad.
With \\fB\\-\\-headless\\fR the same game runs without a window and answers script commands, one line
each, from standard input or a \\fB\\-\\-script\\fR file.
${notes}.SH OPTIONS
${options}.SH SCRIPT COMMANDS
Replies are \\fBok\\fR, \\fBok\\fR \\fIVALUE\\fR or \\fBerror:\\fR \\fIMESSAGE\\fR.
.PP
.nf
${commands}.fi
.SH FILES
.TP
\\fI$XDG_DATA_HOME/reedwater/prefs.db\\fR, else \\fI~/.local/share/reedwater/prefs.db\\fR
The player's progress and settings (with a backup beside it), unless \\fB\\-\\-prefs\\fR names another
file. The local analytics stores live in the same folder. Remove the folder to start afresh.
.TP
\\fIPREFIX/${datadir}\\fR
The game's data (\\fI/usr/${datadir}\\fR for the Debian package): levels, weapons, story and service settings, and its font.
\\fIquality.json\\fR there holds the graphics quality presets that \\fB\\-\\-quality\\fR and the stored choice pick.
.SH ENVIRONMENT
.TP
\\fBXDG_DATA_HOME\\fR
Where the player's data folder goes (an absolute path; otherwise \\fI~/.local/share\\fR).
.TP
\\fBRW_DATA_DIR\\fR
A data folder to read instead of the installed one.
")
execute_process(COMMAND gzip -9nc ${OUT}.tmp OUTPUT_FILE ${OUT} RESULT_VARIABLE rc)
file(REMOVE ${OUT}.tmp)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip failed (${rc})")
endif()
