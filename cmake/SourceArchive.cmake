# `cmake --build build --target dist`: build/untersetzung-VERSION.tar.xz, the
# files git tracks as the last commit has them, below untersetzung-VERSION/.
# The same commit gives the same bytes: git archive gives every file the
# commit's time. Only in a git checkout; an unpacked archive has no history
# to make one from.
find_package(Git QUIET)
find_program(XZ xz)
if(NOT GIT_FOUND OR NOT XZ OR NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
  return()
endif()
set(UNT_SOURCE_ARCHIVE ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}.tar.xz)
add_custom_target(dist
  COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} -c "tar.tar.xz.command=${XZ} -9 -c"
          archive --format=tar.xz --prefix=${PROJECT_NAME}-${PROJECT_VERSION}/ --output=${UNT_SOURCE_ARCHIVE} HEAD
  COMMENT "Packing the last commit's files into ${UNT_SOURCE_ARCHIVE}"
  VERBATIM)
