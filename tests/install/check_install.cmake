# Installs the build into a fresh staging folder (DESTDIR, prefix /usr),
# validates the desktop entry and the AppStream metainfo, checks that every
# icon size is there, and starts the installed game headless from a folder
# outside the source and build trees, up to the main menu, then once more to
# take a screenshot, which opens the installed window module. Where lintian
# is installed, the Debian package is made from the same build and must
# pass it with no error and no warning.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DSCRIPT=... -P check_install.cmake
set(app_id com.corvanegames.Tessaline)
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")

function(run_checked)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " cmd)
    message(FATAL_ERROR "${cmd} exited with ${rc}\n--- stdout\n${out}\n--- stderr\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

set(ENV{DESTDIR} "${STAGE}/root")
run_checked(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr)
unset(ENV{DESTDIR})
set(root "${STAGE}/root/usr")

run_checked(desktop-file-validate "${root}/share/applications/${app_id}.desktop")
# Games live in /usr/games, and the menu runs the game from there.
file(STRINGS "${root}/share/applications/${app_id}.desktop" exec_line REGEX "^Exec=")
if(NOT exec_line STREQUAL "Exec=/usr/games/tessaline")
  message(FATAL_ERROR "the desktop entry runs \"${exec_line}\", not Exec=/usr/games/tessaline")
endif()
# Docks and window switchers match the running window to this entry (and so
# show its name and icon) by the window's class, which is the binary's name.
file(READ "${root}/share/applications/${app_id}.desktop" entry)
if(NOT entry MATCHES "\nStartupWMClass=tessaline\n")
  message(FATAL_ERROR "the desktop entry has no StartupWMClass=tessaline line for the game window's class")
endif()
run_checked(appstreamcli validate --no-net "${root}/share/metainfo/${app_id}.metainfo.xml")
foreach(size 48 128 256)
  set(icon "${root}/share/icons/hicolor/${size}x${size}/apps/${app_id}.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "missing icon ${icon}")
  endif()
  # The PNG header's width field (bytes 16..19, big-endian) must be the size.
  file(READ "${icon}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width_hex)
  math(EXPR width "0x${width_hex}")
  if(NOT width EQUAL size)
    message(FATAL_ERROR "${icon} is ${width} px wide, not ${size}")
  endif()
endforeach()
foreach(f share/man/man6/tessaline.6.gz share/man/man6/tessaline-tools.6.gz games/tessaline-tools
          share/doc/tessaline/changelog.gz share/doc/tessaline/copyright)
  if(NOT EXISTS "${root}/${f}")
    message(FATAL_ERROR "missing ${f}")
  endif()
endforeach()

run_checked("${root}/games/tessaline" --version)
if(NOT last_output MATCHES "^tessaline [0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "unexpected --version output: ${last_output}")
endif()

# Played from elsewhere: the installed binary needs nothing of the build tree.
set(outside "${STAGE}/elsewhere")
file(MAKE_DIRECTORY "${outside}")
execute_process(
  COMMAND "${root}/games/tessaline" --headless --script "${SCRIPT}" --data-dir "${outside}/data"
  WORKING_DIRECTORY "${outside}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "installed game exited with ${rc}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()

# A screenshot is drawn by the window module, which the installed game finds
# in its library folder.
set(module "${root}/lib/games/tessaline/tessaline-window.so")
if(NOT EXISTS "${module}")
  set(module "")
endif()
if(NOT module)
  message(FATAL_ERROR "the window module is not installed under ${root}/lib")
endif()
file(WRITE "${outside}/shot.txt" "wait 1\nscreenshot ${outside}/shot.png\n")
execute_process(
  COMMAND "${root}/games/tessaline" --headless --script "${outside}/shot.txt" --data-dir "${outside}/data2"
  WORKING_DIRECTORY "${outside}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${outside}/shot.png")
  message(FATAL_ERROR "installed game took no screenshot (exit ${rc})\n--- stdout\n${out}\n--- stderr\n${err}")
endif()

# The package: what `cpack -G DEB` makes of this build, checked by lintian.
find_program(LINTIAN lintian)
if(LINTIAN)
  set(package_dir "${STAGE}/package")
  run_checked(cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${package_dir}")
  file(GLOB debs "${package_dir}/tessaline_*.deb")
  if(NOT debs)
    message(FATAL_ERROR "cpack made no tessaline_*.deb in ${package_dir}")
  endif()
  execute_process(COMMAND "${LINTIAN}" --fail-on error,warning ${debs}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian finds errors or warnings in the package (exit ${rc}):\n${out}${err}")
  endif()
  message(STATUS "lintian: no error or warning\n${out}")
endif()
