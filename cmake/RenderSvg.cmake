# unt_render_svg(SVG PNG SIZE [rsvg-convert options]): a build rule that
# renders SVG as a SIZE x SIZE PNG; further options (a background colour, a
# smaller picture placed on a larger page) go to rsvg-convert as they are.
include_guard(GLOBAL)
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert renders the icons; it is in the Debian package librsvg2-bin "
                      "(scripts/install-dependencies installs it)")
endif()

function(unt_render_svg svg png size)
  get_filename_component(dir ${png} DIRECTORY)
  get_filename_component(name ${png} NAME)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} ${ARGN} --output ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering ${name} at ${size} px"
    VERBATIM)
endfunction()
