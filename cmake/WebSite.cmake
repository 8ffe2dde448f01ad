# cmake -DSOURCE=DIR -DSITE=DIR -DGLUE=FILE -DPRIMARY=FILE -DREST=FILE -DMODULES=LIST [-DLATER=LIST]
#       -DKEPT=LIST -DNODE=FILE -DTERSER=FILE -DCLEANCSS=FILE [-DBROTLI=FILE -DGZIP=FILE] -P WebSite.cmake
# Puts the web site together in SITE, from the page's files in SOURCE, the
# program's JavaScript GLUE and its WebAssembly's two parts, PRIMARY and REST:
# - the WebAssembly's parts as NAME.HASH.wasm and NAME-rest.HASH.wasm, HASH
#   from the content, so that no cache on the way can pair a page with
#   another version's program;
# - the page's script as NAME.HASH.js, one module: the program's JavaScript,
#   then the page's MODULES in that order, each without its import lines
#   and with its exports as plain declarations (so an import stands on one
#   line, and the modules' top-level names differ; NODE parses the whole
#   as a check), and as its exports the names that the
#   LATER modules import from them;
# - the later script as NAME-later.HASH.js, one module: the LATER modules
#   in that order, as the page's, which import those names from the page's
#   script, and as its exports those of the last (where LATER is given);
# - index.html from index.html.in, with those names, the stylesheet and the
#   first script (boot.js) put in;
# - sw.js from sw.js.in, with the SHA-256 of every file it keeps (index.html
#   as "./", the WebAssembly's parts, the scripts and KEPT, of which those in SOURCE
#   are copied) and the site's version made from them.
# Anything else in SITE, such as an older version's files, is removed.
# The page's scripts and first script are minified by TERSER and the
# stylesheet by CLEANCSS (Debian's terser and cleancss, run by NODE), and the
# HTML goes without its comments: on a slow network each kilobyte of the
# first load costs the first picture about five milliseconds. The page's
# scripts open with the browser's hint to compile all of it at once.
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

# The names the LATER modules import from the MODULES, which the page's
# script exports for the later script; an import of a module in neither
# list, or of a later module by one of the first, fails the build.
set(shared "")
foreach(module IN LISTS MODULES LATER)
  file(STRINGS ${SOURCE}/${module} imports REGEX "^import ")
  foreach(line IN LISTS imports)
    if(line MATCHES "^import [A-Za-z_]+ from \"\\./${program_name}\\.js\";?$")
      continue()  # the program's JavaScript, which the page's script opens with
    endif()
    if(NOT line MATCHES "^import { ([^}]*) } from \"\\./([^\"]+)\";?$")
      message(FATAL_ERROR "${module}: an import the site's build cannot read: ${line}")
    endif()
    set(names "${CMAKE_MATCH_1}")
    set(from "${CMAKE_MATCH_2}")
    list(FIND MODULES ${from} in_first)
    list(FIND LATER ${from} in_later)
    list(FIND LATER ${module} importer_later)
    if(in_later GREATER -1 AND importer_later EQUAL -1)
      message(FATAL_ERROR "${module} imports ${from}, which comes only in the later script")
    elseif(in_first EQUAL -1 AND in_later EQUAL -1)
      message(FATAL_ERROR "${module} imports ${from}, which neither script holds")
    elseif(in_first GREATER -1 AND importer_later GREATER -1)
      string(REPLACE " " "" names "${names}")
      string(REPLACE "," ";" names "${names}")
      list(APPEND shared ${names})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES shared)
list(SORT shared)
list(JOIN shared ", " shared)

# The modules one after the other, without their import lines, their
# exports as plain declarations but those of `entry` (where it is one of
# them), so that the minifier may shorten every other top-level name.
function(joined_modules var modules entry)
  set(text_out "")
  foreach(module IN LISTS modules)
    file(READ ${SOURCE}/${module} text)
    string(REGEX REPLACE "(^|\n)import [^\n]*;\n" "\\1" text "${text}")
    if(NOT module STREQUAL entry)
      string(REGEX REPLACE "(^|\n)export " "\\1" text "${text}")
    endif()
    if(text MATCHES "(^|\n)import[ {*]" OR (NOT module STREQUAL entry AND text MATCHES "(^|\n)export[ {*]"))
      message(FATAL_ERROR "${module} keeps an import or export that is not on one line: ${CMAKE_MATCH_0}")
    endif()
    string(APPEND text_out "\n// ${module}\n${text}")
  endforeach()
  set(${var} "${text_out}" PARENT_SCOPE)
endfunction()

# Runs the Node.js program `tool` (one of Debian's, which finds its own
# modules in Debian's folder for them) with the arguments given; `what`
# names the work in a failure's message.
function(run_node_tool what tool)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${NODE} ${tool} ${ARGN}
                  RESULT_VARIABLE result ERROR_VARIABLE problem)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed:\n${problem}")
  endif()
endfunction()

# Minifies the JavaScript `file` in place with TERSER: with MODULE a module,
# whose top-level names are its own and so are shortened too (all but its
# exports), else a classic script, whose top-level names are the page's.
function(minify_script file)
  cmake_parse_arguments(PARSE_ARGV 1 arg MODULE "" "")
  set(options --compress --mangle)
  if(arg_MODULE)
    list(APPEND options --module)
  endif()
  run_node_tool("minifying ${file}" ${TERSER} ${file} ${options} --output ${file}.min)
  file(RENAME ${file}.min ${file})
endfunction()

# Writes `script` as the module NAME.HASH.js into SITE, its name in `var`:
# parsed by Node.js as the browser will, so that two modules' top-level
# names that clash fail the build, not the page; then minified. Chromium
# compiles a script that opens with the comment put first whole, as it
# arrives and off the main thread, rather than each function at its first
# call: the program's first run, which comes after the WebAssembly's last
# byte, then no longer waits for the page's functions to compile, nor do
# the narration and the gear table for the later script's.
function(write_module var name script)
  file(WRITE ${SITE}/script.mjs "${script}")
  execute_process(COMMAND ${NODE} --check ${SITE}/script.mjs RESULT_VARIABLE parsed ERROR_VARIABLE problem)
  if(NOT parsed EQUAL 0)
    file(REMOVE ${SITE}/script.mjs)
    message(FATAL_ERROR "the page's script ${name} does not parse:\n${problem}")
  endif()
  minify_script(${SITE}/script.mjs MODULE)
  file(READ ${SITE}/script.mjs minified)
  file(WRITE ${SITE}/script.mjs "//# allFunctionsCalledOnLoad\n${minified}")
  hashed_name(file_name ${name} js ${SITE}/script.mjs)
  file(RENAME ${SITE}/script.mjs ${SITE}/${file_name})
  set(${var} ${file_name} PARENT_SCOPE)
endfunction()

# The page's script: the program's JavaScript, then the page's modules, and
# what the later script takes from them.
file(READ ${GLUE} script)
string(REGEX REPLACE "\nexport default [A-Za-z_]+;\n*$" "\n" script "${script}")
joined_modules(modules "${MODULES}" "")
string(APPEND script "${modules}")
if(shared)
  string(APPEND script "export { ${shared} };\n")
endif()
write_module(script_file ${program_name} "${script}")

# The later script: the LATER modules, of which the last is its entry, whose
# exports the page's script imports once the first picture is drawn.
set(later_file "")
if(LATER)
  list(GET LATER -1 entry)
  joined_modules(later "${LATER}" ${entry})
  if(shared)
    set(later "import { ${shared} } from \"./${script_file}\";\n${later}")
  endif()
  write_module(later_file ${program_name}-later "${later}")
endif()

configure_file(${SOURCE}/boot.js ${SITE}/boot.js COPYONLY)
minify_script(${SITE}/boot.js)
file(READ ${SITE}/boot.js boot)
check_inline("${boot}" script)
run_node_tool("minifying the stylesheet" ${CLEANCSS} --output ${SITE}/style.css ${SOURCE}/style.css)
file(READ ${SITE}/style.css style)
check_inline("${style}" style)
file(REMOVE ${SITE}/boot.js ${SITE}/style.css)
# The HTML's comments, each with the line break and indent before it; the
# page has no comment-like text in its attributes, and its scripts and
# stylesheet are put in after this.
file(READ ${SOURCE}/index.html.in page)
string(REGEX REPLACE "\n[ ]*<!--([^-]|-[^-])*-->" "" page "${page}")
if(page MATCHES "<!--")
  message(FATAL_ERROR "index.html.in holds a comment that the build cannot take out (one with \"--\" in it?)")
endif()
string(REPLACE "@PROGRAM_FILE@" "${program_file}" page "${page}")
string(REPLACE "@REST_FILE@" "${rest_file}" page "${page}")
string(REPLACE "@PAGE_SCRIPT_FILE@" "${script_file}" page "${page}")
string(REPLACE "@LATER_SCRIPT_FILE@" "${later_file}" page "${page}")
string(REPLACE "@STYLE_SHEET@" "${style}" page "${page}")
string(REPLACE "@BOOT_SCRIPT@" "${boot}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")

# The service worker, with every file it keeps and their hashes.
foreach(name IN LISTS KEPT)
  if(EXISTS ${SOURCE}/${name})
    configure_file(${SOURCE}/${name} ${SITE}/${name} COPYONLY)
  endif()
endforeach()
set(entries "")
foreach(name IN ITEMS ./ ${program_file} ${rest_file} ${script_file} ${later_file} ${KEPT})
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
list(REMOVE_ITEM present index.html sw.js ${program_file} ${rest_file} ${script_file} ${later_file} ${KEPT})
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
