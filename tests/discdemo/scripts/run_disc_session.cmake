# The scripted disc session: runs the start of the session (main menu to
# level 0) and reads the discs of level 0 from its last dump; then runs the
# whole session again from a fresh data folder with the same seed, now with
# the taps that turn each disc back to rotation 0, and checks that level 0
# completes and level 1 follows.
#   cmake -DGAME=... -DDATA_DIR=... -DSTART=disc_session_start.txt -P run_disc_session.cmake
include(${CMAKE_CURRENT_LIST_DIR}/disc_session_runs.cmake)

run_game("${START}" start_out)
# The last dump is the one at level 0.
last_dump("${start_out}" dump)
string(JSON disc_count LENGTH "${dump}" discs discs)
if(disc_count LESS 1)
  message(FATAL_ERROR "level 0 shows no discs:\n${dump}")
endif()

file(READ "${START}" session)
string(APPEND session "\n# Level 0, solved by turning every disc back to rotation 0.\n")
math(EXPR last "${disc_count} - 1")
set(taps 0)
foreach(i RANGE ${last})
  string(JSON name GET "${dump}" discs discs ${i} name)
  string(JSON rotation GET "${dump}" discs discs ${i} actualRotaion)
  math(EXPR turns "(4 - ${rotation}) % 4")
  if(turns GREATER 0)
    foreach(t RANGE 1 ${turns})
      string(APPEND session "tap-object ${name}\nwait 0.15\n")
      math(EXPR taps "${taps} + 1")
    endforeach()
  endif()
endforeach()
if(taps EQUAL 0)
  message(FATAL_ERROR "seed 1 left level 0 unturned; the session needs at least one tap")
endif()
# A disc with repeated colours may match before it is back at 0, so the
# board can report before the last tap (later taps are then ignored).
string(APPEND session "wait 0.3\n")
string(APPEND session "expect discs.boardSolved true\nexpect discs.completing true\n")
string(APPEND session "wait 2\nexpect screen SpindraDemo\nexpect discs.levelIndex 1\nexpect discs.moves 0\n")
string(APPEND session "expect discs.boardSolved false\ndump\n")
set(full "${DATA_DIR}-session.txt")
file(WRITE "${full}" "${session}")
run_game("${full}" full_out)
message(STATUS "level 0 solved with ${taps} taps read from the discs section; level 1 shown")
