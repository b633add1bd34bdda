# The browser build (emscripten): the same engine and game sources as the
# desktop, linked against SDL2, SDL2_ttf, SDL2_mixer, SQLite and CaDiCaL built for
# WebAssembly by scripts/build-web into TESSALINE_WEB_DEPS. The page is
# index.html + tessaline.js + tessaline.wasm + tessaline.data (the fonts).
set(TESSALINE_WEB_DEPS "" CACHE PATH "Prefix of the dependencies built for the browser")
if(NOT TESSALINE_WEB_DEPS)
  message(FATAL_ERROR "Set TESSALINE_WEB_DEPS (scripts/build-web does)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${TESSALINE_WEB_DEPS})
# Ours, not the emscripten sysroot's stand-in that asks for a download.
set(SDL2_DIR ${TESSALINE_WEB_DEPS}/lib/cmake/SDL2)
set(SDL2_ttf_DIR ${TESSALINE_WEB_DEPS}/lib/cmake/SDL2_ttf)
set(SDL2_mixer_DIR ${TESSALINE_WEB_DEPS}/lib/cmake/SDL2_mixer)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)

# CaDiCaL, the search's SAT solver, built by scripts/build-web like the rest.
set(CADICAL_INCLUDE_DIR ${TESSALINE_WEB_DEPS}/include)
set(CADICAL_LIBRARY ${TESSALINE_WEB_DEPS}/lib/libcadical.a)

# SQLite's single-file source, single-threaded; without the write-ahead log,
# which needs shared memory the browser's file system lacks (each commit is
# still atomic through the rollback journal).
enable_language(C)
add_library(web_sqlite STATIC ${TESSALINE_WEB_DEPS}/sqlite3.c)
target_include_directories(web_sqlite PUBLIC ${TESSALINE_WEB_DEPS})
target_compile_definitions(web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_WAL SQLITE_OMIT_LOAD_EXTENSION
  SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(web_sqlite PRIVATE -w)

# C++ exceptions are part of the runtime's contract (a failing step is
# logged, the frame goes on); the browser's own exception support is used.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fwasm-exceptions>)
add_link_options(-fwasm-exceptions)
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_SOURCE_DIR}/web/compat ${TESSALINE_WEB_DEPS}/include)

# libcurl is not there in the browser; the page's own fetch serves instead.
set(TESSALINE_ENGINE_EXCLUDE "/src/engine/net/(http_get|http_post|curl_setup)\\.cpp$")
set(TESSALINE_ENGINE_PUBLIC_LIBS "")
set(TESSALINE_ENGINE_PRIVATE_LIBS web_sqlite)
# libpng (and zlib) write the web app's icons when the build runs the game under Node.
find_package(PNG REQUIRED)
set(TESSALINE_SDL_LIBS SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static PNG::PNG)

# Turns the game executable into the page's script, wasm and data files.
function(tessaline_web_page target)
  set(font_dir /usr/share/fonts/truetype/dejavu)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
    -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js -sFETCH=1
    -sMINIFY_HTML=0
    # A file, so that no shell or build tool has to keep the "$" of the names.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/library_funcs.json
    "-sEXPORTED_FUNCTIONS=[\"_main\",\"_tessaline_back\",\"_tessaline_stop\",\"_tessaline_events_poll\",\"_tessaline_page_hidden\",\"_tessaline_events_kept\",\"_tessaline_dump\",\"_tessaline_point\",\"_tessaline_command\"]"
    "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"cwrap\",\"FS\",\"UTF8ToString\"]"
    # The fonts cut to the game's characters, where the font finder looks.
    "SHELL:--preload-file ${TESSALINE_WEB_DEPS}/fonts/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
    "SHELL:--preload-file ${TESSALINE_WEB_DEPS}/fonts/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf"
    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/node_tool.js"
    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/storage.js"
    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/lock.js"
    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js")
  foreach(js node_tool.js storage.js lock.js pre.js)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/${js})
  endforeach()
  # The web app: its icons rendered by the game itself, as on the desktop
  # (the build runs the page's script under Node with --write-icon), then
  # the version named by the files, in index.html, the manifest and sw.js.
  find_program(TESSALINE_NODE NAMES node nodejs REQUIRED)
  set(out ${CMAKE_CURRENT_BINARY_DIR})
  set(icons "")
  foreach(size 192 512)
    add_custom_command(OUTPUT ${out}/icon-${size}.png
      COMMAND ${TESSALINE_NODE} tessaline.js --write-icon ${out}/icon-${size}.png --icon-size ${size}
      WORKING_DIRECTORY ${out}
      DEPENDS ${target}
      COMMENT "Web app icon ${size} px")
    list(APPEND icons ${out}/icon-${size}.png)
  endforeach()
  set(stamped ${out}/index.html ${out}/manifest.webmanifest ${out}/sw.js)
  add_custom_command(OUTPUT ${stamped}
    COMMAND ${TESSALINE_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/stamp.mjs ${out}
    DEPENDS ${target} ${icons} ${CMAKE_CURRENT_SOURCE_DIR}/web/stamp.mjs ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html
      ${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_CURRENT_SOURCE_DIR}/web/sw.js
    COMMENT "Web app version")
  add_custom_target(${target}_web_app ALL DEPENDS ${stamped})
endfunction()
