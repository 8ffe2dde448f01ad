# The program's icon is drawn by hand as data/icons/untersetzung.svg; the PNG
# sizes of the hicolor theme are rendered from it at build time, into
# icons/hicolor/NxN/apps/ of the build folder.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert renders the icon; it is in the Debian package librsvg2-bin "
                      "(scripts/install-dependencies installs it)")
endif()

set(UNT_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/untersetzung.svg)
set(UNT_ICON_THEME_DIR ${PROJECT_BINARY_DIR}/icons/hicolor CACHE INTERNAL "")
set(UNT_ICON_SIZES 16 32 48 64 128 256)

set(icon_pngs)
foreach(size IN LISTS UNT_ICON_SIZES)
  set(dir ${UNT_ICON_THEME_DIR}/${size}x${size}/apps)
  add_custom_command(OUTPUT ${dir}/untersetzung.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${dir}/untersetzung.png ${UNT_ICON_SVG}
    DEPENDS ${UNT_ICON_SVG}
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND icon_pngs ${dir}/untersetzung.png)
endforeach()
add_custom_target(unt_icons ALL DEPENDS ${icon_pngs})

# unt_embed_file(OUTPUT INPUT NAME): a C++ source defining `const unsigned
# char NAME[]` and `NAMESize` with INPUT's bytes, in namespace untersetzung.
function(unt_embed_file output input name)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DNAME=${name}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
    VERBATIM)
endfunction()
