# cmake -DSOURCE=DIR -DSITE=DIR -DGLUE=FILE -DPRIMARY=FILE -DREST=FILE -DMODULES=LIST
#       -DKEPT=LIST [-DNODE=FILE] [-DSTRIP=FILE] [-DBROTLI=FILE -DGZIP=FILE] -P WebSite.cmake
# Puts the web site together in SITE, from the page's files in SOURCE, the
# program's JavaScript GLUE and its WebAssembly's two parts, PRIMARY and REST:
# - the WebAssembly's parts as NAME.HASH.wasm and NAME-rest.HASH.wasm, HASH
#   from the content, so that no cache on the way can pair a page with
#   another version's program;
# - the page's script as NAME.HASH.js, one module: the program's JavaScript,
#   then the page's MODULES in that order, each without its import lines
#   and with its exports as plain declarations (so an import stands on one
#   line, and the modules' top-level names differ; NODE, where given,
#   parses the whole as a check);
# - index.html from index.html.in, with those names, the stylesheet and the
#   first script (boot.js) put in;
# - sw.js from sw.js.in, with the SHA-256 of every file it keeps (index.html
#   as "./", the WebAssembly's parts, the script and KEPT, of which those in SOURCE
#   are copied) and the site's version made from them.
# Anything else in SITE, such as an older version's files, is removed.
# With NODE and STRIP (strip-comments.mjs), the page's script, first script
# and stylesheet go without their comments; the page's script opens with
# the browser's hint to compile all of it at once.
# With BROTLI and GZIP, each file but the PNG icons (compressed already)
# gets its Brotli and gzip forms beside it, NAME.br and NAME.gz, at the
# tools' best compression, for hosts that send those as they are.

# Fails where `text`, put into the page between <TAG> and </TAG>, would end early.
function(check_inline text tag)
  string(TOLOWER "${text}" lower)
  string(FIND "${lower}" "</${tag}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the page's inline ${tag} holds \"</${tag}\", which would end it early")
  endif()
endfunction()

# NAME.HASH.EXTENSION for a file's content, HASH its SHA-256's first 16 digits.
function(hashed_name var name extension content_file)
  file(SHA256 ${content_file} hash)
  string(SUBSTRING ${hash} 0 16 hash)
  set(${var} ${name}.${hash}.${extension} PARENT_SCOPE)
endfunction()

get_filename_component(program_name ${GLUE} NAME_WE)
hashed_name(program_file ${program_name} wasm ${PRIMARY})
configure_file(${PRIMARY} ${SITE}/${program_file} COPYONLY NO_SOURCE_PERMISSIONS)
hashed_name(rest_file ${program_name}-rest wasm ${REST})
configure_file(${REST} ${SITE}/${rest_file} COPYONLY NO_SOURCE_PERMISSIONS)

# One module script: the program's JavaScript, then the page's modules.
file(READ ${GLUE} script)
string(REGEX REPLACE "\nexport default [A-Za-z_]+;\n*$" "\n" script "${script}")
foreach(module IN LISTS MODULES)
  file(READ ${SOURCE}/${module} text)
  string(REGEX REPLACE "(^|\n)import [^\n]*;\n" "\\1" text "${text}")
  string(REGEX REPLACE "(^|\n)export " "\\1" text "${text}")
  string(APPEND script "\n// ${module}\n${text}")
endforeach()
if(script MATCHES "(^|\n)(import|export)[ {*]")
  message(FATAL_ERROR "the page's script keeps an import or export that is not on one line: ${CMAKE_MATCH_0}")
endif()
# Node.js (NODE, where given) parses it as the browser will, so that two
# modules' top-level names that clash fail the build, not the page.
file(WRITE ${SITE}/script.mjs "${script}")

# Runs STRIP on the files given, in place, where NODE and STRIP are given.
function(strip_comments)
  if(NODE AND STRIP)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${NODE} ${STRIP} ${ARGN}
                    RESULT_VARIABLE stripped ERROR_VARIABLE problem)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR "the page's comments could not be taken out:\n${problem}")
    endif()
  endif()
endfunction()
strip_comments(${SITE}/script.mjs)
if(NODE)
  execute_process(COMMAND ${NODE} --check ${SITE}/script.mjs RESULT_VARIABLE parsed ERROR_VARIABLE problem)
  if(NOT parsed EQUAL 0)
    file(REMOVE ${SITE}/script.mjs)
    message(FATAL_ERROR "the page's script does not parse:\n${problem}")
  endif()
endif()
# Chromium compiles a script that opens with this comment whole, as it
# arrives and off the main thread, rather than each function at its first
# call: the program's first run, which comes after the WebAssembly's last
# byte, then no longer waits for the page's functions to compile.
file(READ ${SITE}/script.mjs checked)
file(WRITE ${SITE}/script.mjs "//# allFunctionsCalledOnLoad\n${checked}")
hashed_name(script_file ${program_name} js ${SITE}/script.mjs)
file(RENAME ${SITE}/script.mjs ${SITE}/${script_file})

configure_file(${SOURCE}/boot.js ${SITE}/boot.js COPYONLY)
configure_file(${SOURCE}/style.css ${SITE}/style.css COPYONLY)
strip_comments(${SITE}/boot.js ${SITE}/style.css)
file(READ ${SITE}/boot.js boot)
check_inline("${boot}" script)
file(READ ${SITE}/style.css style)
check_inline("${style}" style)
file(REMOVE ${SITE}/boot.js ${SITE}/style.css)
file(READ ${SOURCE}/index.html.in page)
string(REPLACE "@PROGRAM_FILE@" "${program_file}" page "${page}")
string(REPLACE "@REST_FILE@" "${rest_file}" page "${page}")
string(REPLACE "@PAGE_SCRIPT_FILE@" "${script_file}" page "${page}")
string(REPLACE "@STYLE_SHEET@" "\n${style}" page "${page}")
string(REPLACE "@BOOT_SCRIPT@" "\n${boot}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")

# The service worker, with every file it keeps and their hashes.
foreach(name IN LISTS KEPT)
  if(EXISTS ${SOURCE}/${name})
    configure_file(${SOURCE}/${name} ${SITE}/${name} COPYONLY)
  endif()
endforeach()
set(entries "")
foreach(name IN ITEMS ./ ${program_file} ${rest_file} ${script_file} ${KEPT})
  set(file ${SITE}/${name})
  if(name STREQUAL "./")
    set(file ${SITE}/index.html)
  endif()
  file(SHA256 ${file} hash)
  if(entries)
    string(APPEND entries ",\n")
  endif()
  string(APPEND entries "  \"${name}\": \"${hash}\"")
endforeach()
string(SHA256 version "${entries}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${SOURCE}/sw.js.in worker)
string(REPLACE "@SITE_VERSION@" "${version}" worker "${worker}")
string(REPLACE "@SITE_FILES@" "{\n${entries}\n}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")

file(GLOB present RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM present index.html sw.js ${program_file} ${rest_file} ${script_file} ${KEPT})
foreach(name IN LISTS present)
  file(REMOVE_RECURSE ${SITE}/${name})
endforeach()

if(BROTLI AND GZIP)
  file(GLOB kept RELATIVE ${SITE} ${SITE}/*)
  list(FILTER kept EXCLUDE REGEX "\\.png$")
  foreach(name IN LISTS kept)
    execute_process(COMMAND ${BROTLI} --best --force --output=${SITE}/${name}.br ${SITE}/${name} RESULT_VARIABLE brotli_result)
    execute_process(COMMAND ${GZIP} --best --no-name --force --keep ${SITE}/${name} RESULT_VARIABLE gzip_result)
    if(NOT brotli_result EQUAL 0 OR NOT gzip_result EQUAL 0)
      message(FATAL_ERROR "could not compress ${name} (brotli: ${brotli_result}, gzip: ${gzip_result})")
    endif()
  endforeach()
endif()
