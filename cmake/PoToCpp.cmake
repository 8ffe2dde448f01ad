# cmake -DPO=FILE -DTEMPLATE=POT -DOUTPUT=SOURCE -P PoToCpp.cmake
# Compiles the translation in a PO file into the programs: writes a C++ source
# that defines kTranslation_CODE, CODE being the file's name ("en" for en.po),
# with its texts converted to code page 437 by the compiler.
# A text marked fuzzy, one left untranslated and a file that is not PO fail
# the build, with a line naming the file, the line and the text. A text of the
# template that the file lacks or translates from an older German text gets a
# warning here, and fails the tests: the build goes on, so that the template
# can be made anew from the program's table while its translations catch up.
# The strings go into the source as the file writes them: PO strings use C's
# escapes.

cmake_minimum_required(VERSION 3.20)  # for the policies of quoted arguments in if()

# read_po(FILE PREFIX): FILE's entries. PREFIX_NAMES lists their names (the
# msgctxt) in order; for each NAME, PREFIX_ID_NAME and PREFIX_STR_NAME hold
# msgid and msgstr as written (the escapes kept, continuation lines joined),
# PREFIX_LITERAL_NAME the msgstr as C++ string literals, PREFIX_LINE_NAME the
# line of its msgid and PREFIX_FUZZY_NAME whether it is marked fuzzy.
function(read_po file prefix)
  set(quoted "\"(([^\"\\\\]|\\\\.)*)\"[ \t]*$")
  file(READ "${file}" content)
  set(number 0)
  set(names "")
  set(field "")
  macro(start_entry)
    set(ctxt "")
    set(id "")
    set(str "")
    set(literal "")
    set(fuzzy OFF)
    set(id_line 0)
    set(field "")
    set(entry_open OFF)
  endmacro()
  macro(end_entry)
    if(entry_open)
      if(ctxt STREQUAL "" AND id STREQUAL "")
        # The header: the file's own fields.
      elseif(NOT ctxt MATCHES "^[A-Za-z][A-Za-z0-9]*$")
        message(FATAL_ERROR "${file}:${id_line}: a text needs its name in the program as msgctxt, not '${ctxt}'")
      elseif(DEFINED ${prefix}_ID_${ctxt})
        message(FATAL_ERROR "${file}:${id_line}: ${ctxt} is translated twice")
      else()
        list(APPEND names ${ctxt})
        set(${prefix}_ID_${ctxt} "${id}" PARENT_SCOPE)
        set(${prefix}_ID_${ctxt} "${id}")
        set(${prefix}_STR_${ctxt} "${str}" PARENT_SCOPE)
        set(${prefix}_LITERAL_${ctxt} "${literal}" PARENT_SCOPE)
        set(${prefix}_LINE_${ctxt} ${id_line} PARENT_SCOPE)
        set(${prefix}_FUZZY_${ctxt} ${fuzzy} PARENT_SCOPE)
      endif()
    endif()
    start_entry()
  endmacro()

  start_entry()
  while(NOT content STREQUAL "")
    string(FIND "${content}" "\n" end)
    if(end EQUAL -1)
      set(line "${content}")
      set(content "")
    else()
      string(SUBSTRING "${content}" 0 ${end} line)
      math(EXPR next "${end} + 1")
      string(SUBSTRING "${content}" ${next} -1 content)
    endif()
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "\r$" "" line "${line}")

    if(line MATCHES "^[ \t]*$")
      end_entry()
    elseif(line MATCHES "^#")
      if(field STREQUAL "str")
        end_entry()
      endif()
      set(entry_open ON)
      if(line MATCHES "^#,.*fuzzy")
        set(fuzzy ON)
      endif()
    elseif(line MATCHES "^(msgctxt|msgid|msgstr)[ \t]+${quoted}")
      set(keyword ${CMAKE_MATCH_1})
      set(text "${CMAKE_MATCH_2}")
      if(NOT keyword STREQUAL "msgstr" AND field STREQUAL "str")
        end_entry()
      endif()
      set(entry_open ON)
      if(keyword STREQUAL "msgctxt")
        set(field ctxt)
        set(ctxt "${text}")
      elseif(keyword STREQUAL "msgid")
        set(field id)
        set(id "${text}")
        set(id_line ${number})
      else()
        set(field str)
        set(str "${text}")
        set(literal "\"${text}\"")
      endif()
    elseif(line MATCHES "^${quoted}" AND NOT field STREQUAL "")
      string(APPEND ${field} "${CMAKE_MATCH_1}")
      if(field STREQUAL "str")
        string(APPEND literal " \"${CMAKE_MATCH_1}\"")
      endif()
    elseif(line MATCHES "^(msgid_plural|msgstr\\[)")
      message(FATAL_ERROR "${file}:${number}: the screens' texts have no plural forms")
    else()
      message(FATAL_ERROR "${file}:${number}: not a line of a PO file: ${line}")
    endif()
  endwhile()
  end_entry()
  set(${prefix}_NAMES "${names}" PARENT_SCOPE)
endfunction()

get_filename_component(code "${PO}" NAME_WE)
if(NOT code MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
  message(FATAL_ERROR "${PO}: a PO file is named after its language, like en.po or pt_BR.po")
endif()
read_po("${TEMPLATE}" template)
read_po("${PO}" po)

foreach(name IN LISTS template_NAMES)
  if(NOT DEFINED po_ID_${name})
    message(WARNING "${PO}: ${name} (\"${template_ID_${name}}\") is not translated")
  elseif(NOT po_ID_${name} STREQUAL template_ID_${name})
    message(WARNING "${PO}:${po_LINE_${name}}: ${name} translates \"${po_ID_${name}}\"; the text is now \"${template_ID_${name}}\"")
  endif()
endforeach()
set(entries "")
foreach(name IN LISTS po_NAMES)
  set(where "${PO}:${po_LINE_${name}}: ${name}")
  if(po_FUZZY_${name})
    message(FATAL_ERROR "${where} is marked fuzzy: check the translation and remove the mark")
  endif()
  if(po_STR_${name} STREQUAL "")
    message(FATAL_ERROR "${where} (\"${po_ID_${name}}\") is not translated")
  endif()
  string(APPEND entries "    {TextId::${name}, \"${po_ID_${name}}\", ${po_LITERAL_${name}}},\n")
endforeach()

if(entries STREQUAL "")
  message(FATAL_ERROR "${PO}: no translations")
endif()

file(WRITE "${OUTPUT}"
  "// Made from po/${code}.po at build time: edit that file instead.\n"
  "#include \"text/translation.h\"\n\n"
  "namespace untersetzung {\n"
  "namespace {\n\n"
  "constexpr TranslatedText kTexts[] = {\n${entries}};\n"
  "constexpr auto kCp437 = ToCp437<Utf8Size(kTexts)>(kTexts);\n"
  "constexpr TextTable kTable = kCp437.Table();\n\n"
  "}  // namespace\n\n"
  "extern const Translation kTranslation_${code};\n"
  "constexpr Translation kTranslation_${code} = {\"${code}\", kTexts, &kTable};\n\n"
  "}  // namespace untersetzung\n")
