# What the scripted disc sessions share: running the game headless on a
# script from a fresh data folder (seed 1), and the last dump of a run.
#   include(disc_session_runs.cmake) with GAME and DATA_DIR set.

# Runs `script`; its standard output goes to `out_var`, a failing run ends the test.
function(run_game script out_var)
  file(REMOVE_RECURSE "${DATA_DIR}")
  file(MAKE_DIRECTORY "${DATA_DIR}")
  execute_process(
    COMMAND "${GAME}" --headless --seed 1 --script "${script}" --data-dir "${DATA_DIR}"
    WORKING_DIRECTORY "${DATA_DIR}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} exited with ${rc}\n--- stdout\n${out}\n--- stderr\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The last line of `output` that is a JSON object (the run's last dump).
function(last_dump output out_var)
  string(REGEX MATCHALL "{[^\n]*}" dumps "${output}")
  list(LENGTH dumps dump_count)
  if(dump_count EQUAL 0)
    message(FATAL_ERROR "no dump in the start of the session:\n${output}")
  endif()
  list(GET dumps -1 dump)
  set(${out_var} "${dump}" PARENT_SCOPE)
endfunction()
