# Writes the version source file at build time: the project's version and,
# when the sources are a git checkout, the commit they were built from (with
# "-dirty" when the work tree has changes). The file is rewritten only when
# its text changes, so an unchanged checkout rebuilds nothing.
#   cmake -DVERSION=1.0.0 -DSOURCE_DIR=... -DOUT=.../version_info.cpp -P version.cmake
set(commit "")
find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND ${GIT_EXECUTABLE} -C "${SOURCE_DIR}" rev-parse --short=10 HEAD
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    set(commit "")
  else()
    execute_process(COMMAND ${GIT_EXECUTABLE} -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
      OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(changes)
      string(APPEND commit "-dirty")
    endif()
  endif()
endif()
set(text "// Generated at build time by cmake/version.cmake; do not edit.\n#include \"app/version.h\"\n\nconst char* const kTessalineVersion = \"${VERSION}\";\nconst char* const kTessalineCommit = \"${commit}\";\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
else()
  set(old "")
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
