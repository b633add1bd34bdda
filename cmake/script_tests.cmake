# End-to-end scripted sessions: the real executable, headless, on a fresh
# data folder in the build tree. Each case lists the scripts it runs, in
# order, against the same folder (tests/script/run_sessions.cmake).
set(TESSALINE_SCRIPT_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests/script)

function(tessaline_script_test name)
  list(JOIN ARGN "|" scripts)
  add_test(NAME script.${name}
    COMMAND ${CMAKE_COMMAND}
      -DGAME=$<TARGET_FILE:tessaline>
      -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/script-data/${name}
      "-DSCRIPTS=${scripts}"
      -P ${TESSALINE_SCRIPT_DIR}/run_sessions.cmake)
  set_tests_properties(script.${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    TIMEOUT 120)
endfunction()

tessaline_script_test(start_reaches_main_menu ${TESSALINE_SCRIPT_DIR}/start_reaches_main_menu.txt)
tessaline_script_test(sessions_are_counted
  ${TESSALINE_SCRIPT_DIR}/first_session.txt
  ${TESSALINE_SCRIPT_DIR}/second_session_counted.txt)
tessaline_script_test(offscreen_screenshots ${TESSALINE_SCRIPT_DIR}/offscreen_screenshots.txt)
tessaline_script_test(journey_progress_kept_between_runs
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/journey/scripts/journey_first_run.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/journey/scripts/journey_second_run.txt)

# Playing the first level: drawn by pointer drags over the cells, and placed by the hint.
set(TESSALINE_BOARD_SCRIPT_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests/puzzle/scripts)
tessaline_script_test(first_level_drawn_by_hand ${TESSALINE_BOARD_SCRIPT_DIR}/draw_first_level.txt)
tessaline_script_test(first_level_solved_by_hint ${TESSALINE_BOARD_SCRIPT_DIR}/hint_first_level.txt)
tessaline_script_test(first_level_played_with_keys ${TESSALINE_BOARD_SCRIPT_DIR}/keyboard_first_level.txt)
tessaline_script_test(journey_screenshots ${CMAKE_CURRENT_SOURCE_DIR}/tests/journey/scripts/journey_screenshots.txt)
tessaline_script_test(board12_midplay_screenshot ${TESSALINE_BOARD_SCRIPT_DIR}/board12_midplay_screenshot.txt)
tessaline_script_test(endless_restart_keeps_journey ${TESSALINE_BOARD_SCRIPT_DIR}/endless_restart_keeps_journey.txt)

# The dot studio: a style chosen by swipe and tap, saved, and drawn on a board.
tessaline_script_test(studio_style_chosen_and_drawn ${CMAKE_CURRENT_SOURCE_DIR}/tests/studio/scripts/studio_session.txt)

# The disc demo from the main menu to level 1, level 0 solved by taps read
# from the discs section of a dump (tests/discdemo/scripts/run_disc_session.cmake).
set(TESSALINE_DISC_SCRIPT_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests/discdemo/scripts)
add_test(NAME script.disc_demo_session
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:tessaline>
    -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/script-data/disc_demo_session
    -DSTART=${TESSALINE_DISC_SCRIPT_DIR}/disc_session_start.txt
    -P ${TESSALINE_DISC_SCRIPT_DIR}/run_disc_session.cmake)
set_tests_properties(script.disc_demo_session PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 120)
# The disc demo by keys alone, level 0 solved by arrows and Enter walked from
# the discs section of a dump; and by a controller's d-pad, A and B.
add_test(NAME script.disc_demo_by_keys
  COMMAND ${CMAKE_COMMAND}
    -DGAME=$<TARGET_FILE:tessaline>
    -DDATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/script-data/disc_demo_by_keys
    -DSTART=${TESSALINE_DISC_SCRIPT_DIR}/disc_keys_start.txt
    -P ${TESSALINE_DISC_SCRIPT_DIR}/run_disc_keys_session.cmake)
set_tests_properties(script.disc_demo_by_keys PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 120)
tessaline_script_test(disc_demo_by_controller ${TESSALINE_DISC_SCRIPT_DIR}/disc_controller.txt)
# The in-house banner: the 25th banner request of a run shows it, a tap acts and stores the flag.
tessaline_script_test(banner_25th_request ${CMAKE_CURRENT_SOURCE_DIR}/tests/popups/scripts/banner_25th_request.txt)

# The completion sheet's time and moves against the level's bests, over three runs.
set(TESSALINE_RECORDS_SCRIPT_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests/records/scripts)
tessaline_script_test(sheet_figures_and_bests_across_runs
  ${TESSALINE_RECORDS_SCRIPT_DIR}/sheet_first_solve.txt
  ${TESSALINE_RECORDS_SCRIPT_DIR}/sheet_slower_solve.txt
  ${TESSALINE_RECORDS_SCRIPT_DIR}/sheet_new_best.txt)
# A piece placed and taken back between two frames still counts on the sheet.
tessaline_script_test(sheet_counts_steps_between_frames ${TESSALINE_RECORDS_SCRIPT_DIR}/sheet_undo_between_frames.txt)
# A level solved with the hint wears a bulb until solved by hand; the world tile counts the levels solved by hand.
tessaline_script_test(hint_mark_until_solved_by_hand ${TESSALINE_RECORDS_SCRIPT_DIR}/hint_mark.txt)
# The endless mode's best streak, kept across runs and celebrated once when it falls.
set(TESSALINE_ENDLESS_SCRIPT_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests/endless/scripts)
tessaline_script_test(endless_best_across_runs
  ${TESSALINE_ENDLESS_SCRIPT_DIR}/endless_first_streak.txt
  ${TESSALINE_ENDLESS_SCRIPT_DIR}/endless_best_beaten.txt)
# The focus ring by keys over the main menu, into a board and back; the controller's buttons.
set(TESSALINE_FOCUS_SCRIPT_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests/focus/scripts)
tessaline_script_test(focus_ring_path_by_keys ${TESSALINE_FOCUS_SCRIPT_DIR}/focus_path.txt)
tessaline_script_test(controller_buttons ${TESSALINE_FOCUS_SCRIPT_DIR}/controller_buttons.txt)
# "Privacy Policy" without an address: the in-game page and its switch.
tessaline_script_test(privacy_page_without_an_address ${CMAKE_CURRENT_SOURCE_DIR}/tests/privacy/scripts/privacy_page.txt)
