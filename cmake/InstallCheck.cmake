# Installs the build into PREFIX and checks that the installed game runs from there on its
# installed data: a broken installed data file must stop it, naming the installed path.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

foreach(file bin/crease bin/crease-tool share/CreaseAndCoin/data/players.json
    share/CreaseAndCoin/fonts/DejaVuSans.ttf share/applications/crease.desktop
    share/icons/hicolor/256x256/apps/crease.png)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/crease.desktop entry)
if(NOT entry MATCHES "Exec=\"${PREFIX}/bin/crease\"")
  message(FATAL_ERROR "the desktop entry does not start the installed game:\n${entry}")
endif()

# Away from the source tree's assets: only the installed copy can be used.
set(ENV{CREASE_ASSETS} "")
set(ENV{SDL_AUDIODRIVER} dummy)
set(data ${PREFIX}/check-data)
execute_process(COMMAND ${PREFIX}/bin/crease --headless --frames 3 --data-dir ${data}
  WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${ran}):\n${out}")
endif()

file(WRITE ${PREFIX}/share/CreaseAndCoin/data/players.json "{ broken")
execute_process(COMMAND ${PREFIX}/bin/crease --headless --frames 3 --data-dir ${data}
  WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(ran EQUAL 0 OR NOT out MATCHES "${PREFIX}/share/CreaseAndCoin/data/players.json")
  message(FATAL_ERROR "the installed game did not read its installed data (${ran}):\n${out}")
endif()
file(REMOVE_RECURSE ${PREFIX})
