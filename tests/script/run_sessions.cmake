# Runs GAME --headless --script on each of SCRIPTS ("|"-separated), in order,
# sharing one data folder that starts empty and is also the working folder
# (files a script writes, such as screenshots, land there). Fails on the
# first run that does not exit with 0, showing its output.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
string(REPLACE "|" ";" script_list "${SCRIPTS}")
foreach(script IN LISTS script_list)
  execute_process(
    COMMAND "${GAME}" --headless --script "${script}" --data-dir "${DATA_DIR}"
    WORKING_DIRECTORY "${DATA_DIR}"
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} exited with ${rc}\n--- stdout\n${out}\n--- stderr\n${err}")
  endif()
endforeach()
