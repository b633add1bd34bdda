# Install rules and the Debian package. `cmake --install build --prefix P`
# puts the game and the level tool in P/games, the game's window module in
# P/lib/games/tessaline, and under P/share the desktop entry, the icons
# (rendered from the game's own art by the freshly built game), the AppStream
# metainfo, the compressed man pages, the changelog and the copyright file.
# `cpack -G DEB` in the build folder packs the same tree, its binaries
# stripped with their debug symbols in a -dbgsym package beside it.
set(TESSALINE_APP_ID com.corvanegames.Tessaline)
set(TESSALINE_SCREENSHOT_URL "https://corvanegames.com/tessaline/screenshots" CACHE STRING
  "Web folder of the screenshots that the AppStream metainfo names")
set(TESSALINE_ICON_SIZES 48 128 256)

set(icon_files "")
foreach(size IN LISTS TESSALINE_ICON_SIZES)
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${TESSALINE_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
    COMMAND $<TARGET_FILE:tessaline> --write-icon ${icon} --icon-size ${size}
    DEPENDS tessaline
    COMMENT "Application icon ${size} px")
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tessaline_icons ALL DEPENDS ${icon_files})

configure_file(dist/${TESSALINE_APP_ID}.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/dist/${TESSALINE_APP_ID}.metainfo.xml @ONLY)

# The changelog's newest entry names the version being built, so a release
# cannot ship with the changelog of the one before.
file(STRINGS dist/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^tessaline \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/changelog starts with \"${changelog_head}\": its newest entry must be version ${PROJECT_VERSION}")
endif()

# Man pages and the changelog are installed gzip-compressed (-n: no name or
# time in the header, so the same input gives the same bytes).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed_docs "")
foreach(page tessaline.6 tessaline-tools.6)
  configure_file(dist/${page} ${CMAKE_CURRENT_BINARY_DIR}/dist/${page} @ONLY)
  list(APPEND compressed_docs ${page})
endforeach()
configure_file(dist/changelog ${CMAKE_CURRENT_BINARY_DIR}/dist/changelog COPYONLY)
list(APPEND compressed_docs changelog)
set(compressed_files "")
foreach(doc IN LISTS compressed_docs)
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/dist/${doc}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${GZIP_PROGRAM} -9nf -k ${CMAKE_CURRENT_BINARY_DIR}/dist/${doc}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/dist/${doc}
    COMMENT "Compressing ${doc}")
  list(APPEND compressed_files ${gz})
endforeach()
add_custom_target(tessaline_docs ALL DEPENDS ${compressed_files})

install(TARGETS tessaline RUNTIME DESTINATION ${TESSALINE_INSTALL_GAMESDIR})
# The window module, where the game looks for it from its own folder.
install(TARGETS tessaline-window LIBRARY DESTINATION ${TESSALINE_INSTALL_MODULEDIR})
if(TARGET tessaline-tools)
  install(TARGETS tessaline-tools RUNTIME DESTINATION ${TESSALINE_INSTALL_GAMESDIR})
endif()
# The desktop entry runs the game by its installed path, which is known only
# when installing (the package's prefix is not the configured one).
set(desktop_template ${CMAKE_CURRENT_SOURCE_DIR}/dist/${TESSALINE_APP_ID}.desktop.in)
install(CODE "
  set(TESSALINE_GAME_PATH \"\${CMAKE_INSTALL_PREFIX}/${TESSALINE_INSTALL_GAMESDIR}/tessaline\")
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${TESSALINE_APP_ID}.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${desktop_template}\" \"\${entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/${TESSALINE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/tessaline.6.gz ${CMAKE_CURRENT_BINARY_DIR}/dist/tessaline-tools.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/changelog.gz dist/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessaline)

set(CPACK_PACKAGE_NAME tessaline)
set(CPACK_PACKAGE_VENDOR "Corvane Games")
set(CPACK_PACKAGE_CONTACT "Corvane Games <games@corvanegames.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "path puzzle: draw one line through every open cell")
set(CPACK_PACKAGE_DESCRIPTION "On a grid of cells the player draws one continuous line of dots that covers
every open cell exactly once, never crossing itself. Eight worlds of 160
levels, an endless mode, a tutorial, a dot studio, night mode and music.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The binaries are stripped in the package; their debug symbols go to
# tessaline-dbgsym (a .ddeb beside the .deb), found by build id.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# Found at run time, so no binary names them: the texts' font, and libcurl,
# which is opened on the first HTTP request.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4")
include(CPack)

if(TESSALINE_TESTS)
  add_test(NAME install.staged_tree_validates_and_runs
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}
      -DSTAGE=${CMAKE_CURRENT_BINARY_DIR}/install-check
      -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/tests/script/start_reaches_main_menu.txt
      -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check_install.cmake)
  set_tests_properties(install.staged_tree_validates_and_runs PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 120)
endif()
