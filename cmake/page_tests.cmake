# Tests of the browser page's own scripts (web/*.js), run in Node where the
# machine has it; the browser build's end-to-end test is scripts/test-web.
find_program(NODE_EXECUTABLE node)
if(NODE_EXECUTABLE)
  add_test(NAME web.storage_sync_folds_requests
           COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/web/storage_sync.test.mjs ${CMAKE_SOURCE_DIR}/web/storage.js)
endif()
