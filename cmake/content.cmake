# Turns every text file under content/ into a C++ source holding its bytes, so
# the game carries its levels, solutions and deploy-time values (.json) without
# any data file at run time.
# The generated header content/embedded.h declares `embeddedContent(path)`.
file(GLOB_RECURSE CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.txt ${CMAKE_SOURCE_DIR}/content/*.json)
set(CONTENT_GEN_DIR ${CMAKE_BINARY_DIR}/generated)
set(CONTENT_INCLUDE_DIR ${CONTENT_GEN_DIR})
set(CONTENT_CPP ${CONTENT_GEN_DIR}/embedded_content.cpp)
add_custom_command(
  OUTPUT ${CONTENT_CPP}
  COMMAND ${CMAKE_COMMAND} -DCONTENT_ROOT=${CMAKE_SOURCE_DIR}/content -DOUT=${CONTENT_CPP}
          -P ${CMAKE_SOURCE_DIR}/cmake/embed_content.cmake
  DEPENDS ${CONTENT_FILES} ${CMAKE_SOURCE_DIR}/cmake/embed_content.cmake
  COMMENT "Embedding content/")
set(CONTENT_SOURCES ${CONTENT_CPP})
