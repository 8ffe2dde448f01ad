# `cpack` in the build folder makes a Debian package and a .tar.gz of the
# same files from the install rules.

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
string(REGEX REPLACE " *<.*" "" CPACK_PACKAGE_VENDOR "${UNTERSETZUNG_MAINTAINER}")
set(CPACK_PACKAGE_CONTACT ${UNTERSETZUNG_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "overall gear reduction of a model car's drive train")
# The extended description, in lines as short as Debian's tools want them.
set(CPACK_PACKAGE_DESCRIPTION [[
A calculator for the overall gear reduction of a model car: a pinion of
12 to 24 teeth on a spur gear of 81 to 91 teeth, then a belt stage,
optionally with a two-speed gearbox. It shows the ratios of all 143
pinion and spur pairings as a table, walks through them in order of
ratio, and adapts a chosen ratio to a new tire diameter. Its screens
are in German.
.
A faithful port of a small keyboard-driven DOS program, in a window of
its own, with a headless runner that takes its keys from a script and
writes the program's drawing calls and its final screen. Its screens
speak German, as the original did, and English.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # untersetzung_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${UNTERSETZUNG_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The packages' file times, for packages that are the same bytes every time.
set(CPACK_UNT_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake)

# The source archive is made by the `dist` target from the last commit
# (SourceArchive.cmake); cpack's source package at least leaves out what git
# ignores and git itself.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\.git(/|$)" "/build[^/]*/" "/node_modules/" "/${PROJECT_NAME}-[^/]*\\.tar\\.")

include(CPack)
include(${CMAKE_CURRENT_LIST_DIR}/SourceArchive.cmake)
