# Installs the build into PREFIX and checks what a packager checks: every file is where the
# desktop looks for it and passes its validator, the manual names every option, the installed
# game runs from there on its installed data (a broken installed data file must stop it, naming
# the installed path), and an uninstall from the manifest leaves no file behind.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

set(expected bin/crease bin/crease-tool share/CreaseAndCoin/data/players.json
  share/CreaseAndCoin/fonts/DejaVuSans.ttf share/CreaseAndCoin/fonts/LICENSE
  share/applications/crease.desktop share/doc/crease/LICENSE
  share/metainfo/example.brevane.CreaseAndCoin.metainfo.xml
  share/man/man6/crease.6 share/man/man6/crease-tool.6)
foreach(side 16 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${side}x${side}/apps/crease.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/crease.desktop entry)
if(NOT entry MATCHES "Exec=\"${PREFIX}/bin/crease\"")
  message(FATAL_ERROR "the desktop entry does not start the installed game:\n${entry}")
endif()

function(check_validates tool)
  find_program(validator_${tool} ${tool})
  set(validator ${validator_${tool}})
  if(NOT validator)
    message(FATAL_ERROR "${tool} is missing: scripts/setup installs it")
  endif()
  execute_process(COMMAND ${validator} ${ARGN} RESULT_VARIABLE valid OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  if(NOT valid EQUAL 0)
    message(FATAL_ERROR "${tool} refuses the installed file:\n${out}")
  endif()
endfunction()
check_validates(desktop-file-validate ${PREFIX}/share/applications/crease.desktop)
check_validates(appstreamcli validate --no-net
  ${PREFIX}/share/metainfo/example.brevane.CreaseAndCoin.metainfo.xml)

# Each option of --help and each command of the tool has its entry in the manual.
function(check_manual program manual pattern prefix)
  execute_process(COMMAND ${PREFIX}/bin/${program} --help OUTPUT_VARIABLE help ERROR_VARIABLE help)
  file(READ ${PREFIX}/share/man/man6/${manual} page)
  string(REGEX MATCHALL "${pattern}" names "${help}")
  list(REMOVE_DUPLICATES names)
  if(NOT names)
    message(FATAL_ERROR "${program} --help names nothing:\n${help}")
  endif()
  foreach(name ${names})
    string(REPLACE "${prefix}" "" name "${name}")
    string(REPLACE "-" "\\-" escaped "${name}")
    string(FIND "${page}" "\n.B ${escaped}" at)
    if(at EQUAL -1)
      string(FIND "${page}" "\n.BI ${escaped} " at)
    endif()
    if(at EQUAL -1)
      message(FATAL_ERROR "the manual ${manual} does not describe ${name}")
    endif()
  endforeach()
endfunction()
check_manual(crease crease.6 "--[a-z-]+" "")
check_manual(crease-tool crease-tool.6 "crease-tool [a-z]+" "crease-tool ")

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
file(REMOVE_RECURSE ${data})

# An uninstall removes what the manifest lists; nothing the install made may be left.
file(STRINGS ${BUILD_DIR}/install_manifest.txt manifest)
file(REMOVE ${manifest})
file(GLOB_RECURSE left LIST_DIRECTORIES false ${PREFIX}/*)
if(left)
  string(REPLACE ";" "\n" left "${left}")
  message(FATAL_ERROR "the manifest misses installed files:\n${left}")
endif()
file(REMOVE_RECURSE ${PREFIX})
