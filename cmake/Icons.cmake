# The program's icon is drawn by hand as data/icons/untersetzung.svg; the PNG
# sizes of the hicolor theme are rendered from it at build time, into
# icons/hicolor/NxN/apps/ of the build folder.
include(${PROJECT_SOURCE_DIR}/cmake/RenderSvg.cmake)

set(UNT_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/untersetzung.svg)
set(UNT_ICON_THEME_DIR ${PROJECT_BINARY_DIR}/icons/hicolor CACHE INTERNAL "")
set(UNT_ICON_SIZES 16 32 48 64 128 256)

set(icon_pngs)
foreach(size IN LISTS UNT_ICON_SIZES)
  set(png ${UNT_ICON_THEME_DIR}/${size}x${size}/apps/untersetzung.png)
  unt_render_svg(${UNT_ICON_SVG} ${png} ${size})
  list(APPEND icon_pngs ${png})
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
