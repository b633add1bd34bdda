# Install rules and the Debian package. `cmake --install build --prefix P`
# puts the game and the level tool in P/bin, the game's window module in
# P/lib/.../tessaline, the desktop entry, the icons
# (rendered from the game's own art by the freshly built game), the AppStream
# metainfo and the man page under P/share. `cpack -G DEB` in the build folder
# packs the same tree, its dependencies computed from the binaries.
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
configure_file(dist/tessaline.6 ${CMAKE_CURRENT_BINARY_DIR}/dist/tessaline.6 @ONLY)

install(TARGETS tessaline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window module, where the game looks for it from its own folder.
install(TARGETS tessaline-window LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tessaline)
if(TARGET tessaline-tools)
  install(TARGETS tessaline-tools RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES dist/${TESSALINE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/${TESSALINE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/tessaline.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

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
