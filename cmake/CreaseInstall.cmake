# `cmake --install build --prefix P`: the game and its tool in P/bin, its data and fonts in
# P/share/CreaseAndCoin (found from P/bin at run time, so P can be anywhere), a desktop entry
# and the emblem as its icon.
set(CREASE_SHARE_NAME CreaseAndCoin)
set(CREASE_ICON ${CMAKE_BINARY_DIR}/crease.png)

# The icon is painted by the tool when the game is built, so an install never needs a display.
add_custom_command(OUTPUT ${CREASE_ICON}
  COMMAND crease-tool icon ${CREASE_ICON} 256
  DEPENDS crease-tool
  COMMENT "Painting the game's icon"
  VERBATIM)
add_custom_target(crease_icon DEPENDS ${CREASE_ICON})
add_dependencies(crease crease_icon)

install(TARGETS crease crease-tool RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/data DESTINATION share/${CREASE_SHARE_NAME})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/fonts DESTINATION share/${CREASE_SHARE_NAME})
install(FILES ${CREASE_ICON} DESTINATION share/icons/hicolor/256x256/apps)
# The desktop entry names the installed program and icon by their full paths, which are only
# known once the prefix of this install is.
install(CODE "
  set(CREASE_INSTALLED_BIN \"\${CMAKE_INSTALL_PREFIX}/bin\")
  set(CREASE_INSTALLED_ICON \"\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/crease.png\")
  configure_file(\"${CMAKE_SOURCE_DIR}/app/crease/crease.desktop.in\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/crease.desktop\" @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/crease.desktop\")
")
