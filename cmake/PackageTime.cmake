# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). Without
# SOURCE_DATE_EPOCH the packages' files get the time of the sources' last
# commit, so that one commit always gives the same packages, byte for byte: in
# a source archive the time git archive wrote into cmake/commit-time.txt, in a
# git checkout the time of its last commit.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
file(STRINGS "${CPACK_UNT_SOURCE_DIR}/cmake/commit-time.txt" commit_time REGEX "^[0-9]+$")
if(NOT commit_time)
  execute_process(COMMAND git -C "${CPACK_UNT_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(commit_time MATCHES "^[0-9]+$")
  set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
else()
  message(WARNING "Neither SOURCE_DATE_EPOCH nor the time of the sources' last commit is known: "
                  "the packages' files get the time of packing.")
endif()
