# `cmake --install build --prefix P`: the game and its tool in P/bin, its data and fonts in
# P/share/CreaseAndCoin (found from P/bin at run time, so P can be anywhere), a desktop entry,
# the emblem as its icon at the usual sizes, the AppStream metainfo, the manual pages and the
# licences. Every file is recorded in install_manifest.txt, so an uninstall can remove it.
set(CREASE_SHARE_NAME CreaseAndCoin)
set(CREASE_APP_ID example.brevane.CreaseAndCoin)
set(CREASE_ICON_SIDES 16 32 48 64 128 256 512)

# The icons are painted by the tool when the game is built, so an install never needs a display.
set(CREASE_ICONS "")
foreach(side ${CREASE_ICON_SIDES})
  set(icon ${CMAKE_BINARY_DIR}/icons/${side}/crease.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${side}
    COMMAND crease-tool icon ${icon} ${side}
    DEPENDS crease-tool
    COMMENT "Painting the game's ${side} px icon"
    VERBATIM)
  list(APPEND CREASE_ICONS ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${side}x${side}/apps)
endforeach()
add_custom_target(crease_icon DEPENDS ${CREASE_ICONS})
add_dependencies(crease crease_icon)

install(TARGETS crease crease-tool RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/data DESTINATION share/${CREASE_SHARE_NAME})
install(DIRECTORY ${CREASE_FONT_BUILD_DIR} DESTINATION share/${CREASE_SHARE_NAME})
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION share/doc/crease)
install(FILES ${CMAKE_SOURCE_DIR}/app/crease/crease.6 ${CMAKE_SOURCE_DIR}/app/crease-tool/crease-tool.6
  DESTINATION share/man/man6)
configure_file(${CMAKE_SOURCE_DIR}/app/crease/crease.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${CREASE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${CREASE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# The desktop entry names the installed program and icon by their full paths, so it works from
# any prefix, including one outside the data folders the desktop searches. They are only known
# once the prefix of this install is; file(INSTALL) records the entry in the manifest.
install(CODE "
  set(CREASE_INSTALLED_BIN \"\${CMAKE_INSTALL_PREFIX}/bin\")
  set(CREASE_INSTALLED_ICON \"\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/crease.png\")
  configure_file(\"${CMAKE_SOURCE_DIR}/app/crease/crease.desktop.in\"
    \"${CMAKE_BINARY_DIR}/desktop/crease.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
    FILES \"${CMAKE_BINARY_DIR}/desktop/crease.desktop\")
")
