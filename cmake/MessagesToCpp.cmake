# cmake -DPO=FILE -DID=ENUM -DTABLE=NAME -DOUTPUT=SOURCE -P MessagesToCpp.cmake
# Compiles a translation of one catalogue of the programs' messages,
# po/CATALOGUE/CODE.po, into a C++ source that defines NAME_CODE: each text
# under its id (ENUM::msgctxt) with the English text it translates and the
# translation, as the file writes them (PO strings use C's escapes). A text
# marked fuzzy or left untranslated fails the build; the tests see to it that
# every message is there, from its current English text.

cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/ReadPo.cmake)

po_language_code(code)
read_po("${PO}" po)

po_entries(${ID} entries)

get_filename_component(folder "${PO}" DIRECTORY)
get_filename_component(catalogue "${folder}" NAME)
set(type "TranslatedMessage<${ID}>")
file(WRITE "${OUTPUT}"
  "// Made from po/${catalogue}/${code}.po at build time: edit that file instead.\n"
  "#include \"text/messages.h\"\n\n"
  "namespace untersetzung {\n"
  "namespace {\n\n"
  "constexpr ${type} kTexts[] = {\n${entries}};\n\n"
  "}  // namespace\n\n"
  "extern const std::span<const ${type}> ${TABLE}_${code};\n"
  "constexpr std::span<const ${type}> ${TABLE}_${code} = kTexts;\n\n"
  "}  // namespace untersetzung\n")
