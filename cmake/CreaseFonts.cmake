# The game's two fonts come from the system's DejaVu, found through fontconfig (with the usual
# Debian folder when fontconfig is missing) and copied into the build, so nothing binary lives in
# the tree. Their licence travels with them.
set(CREASE_FONT_BUILD_DIR ${CMAKE_BINARY_DIR}/assets/fonts)
file(MAKE_DIRECTORY ${CREASE_FONT_BUILD_DIR})
find_program(CREASE_FC_MATCH fc-match)

function(crease_find_font pattern file out)
  set(found "")
  if(CREASE_FC_MATCH)
    execute_process(COMMAND ${CREASE_FC_MATCH} -f "%{file}" "${pattern}"
      OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    get_filename_component(name "${found}" NAME)
    # fontconfig answers with its nearest font when DejaVu is missing; only the real one will do.
    if(NOT name STREQUAL file)
      set(found "")
    endif()
  endif()
  if(NOT found AND EXISTS /usr/share/fonts/truetype/dejavu/${file})
    set(found /usr/share/fonts/truetype/dejavu/${file})
  endif()
  if(NOT found)
    message(FATAL_ERROR "The font ${file} was not found: install DejaVu Sans (Debian: fonts-dejavu-core)")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

crease_find_font("DejaVu Sans:style=Book" DejaVuSans.ttf CREASE_FONT_REGULAR)
crease_find_font("DejaVu Sans:style=Bold" DejaVuSans-Bold.ttf CREASE_FONT_BOLD)
configure_file(${CREASE_FONT_REGULAR} ${CREASE_FONT_BUILD_DIR}/DejaVuSans.ttf COPYONLY)
configure_file(${CREASE_FONT_BOLD} ${CREASE_FONT_BUILD_DIR}/DejaVuSans-Bold.ttf COPYONLY)

get_filename_component(font_folder ${CREASE_FONT_REGULAR} DIRECTORY)
find_file(CREASE_FONT_LICENCE NAMES LICENSE copyright
  PATHS ${font_folder} /usr/share/doc/fonts-dejavu-core /usr/share/licenses/dejavu-fonts
  /usr/share/licenses/dejavu-sans-fonts /usr/share/licenses/ttf-dejavu NO_DEFAULT_PATH)
if(NOT CREASE_FONT_LICENCE)
  message(FATAL_ERROR "The DejaVu fonts' licence was not found beside ${font_folder}")
endif()
configure_file(${CREASE_FONT_LICENCE} ${CREASE_FONT_BUILD_DIR}/LICENSE COPYONLY)
