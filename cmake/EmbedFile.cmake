# cmake -DINPUT=FILE -DOUTPUT=SOURCE -DNAME=NAME -P EmbedFile.cmake
# Writes FILE's bytes as a C++ array, so that a program carries the file in
# itself instead of looking for it at run time.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
  "// Generated from ${INPUT}.\n"
  "#include <cstddef>\n\n"
  "namespace untersetzung {\n\n"
  "extern const unsigned char ${NAME}[] = {\n${bytes}\n};\n"
  "extern const std::size_t ${NAME}Size = ${size};\n\n"
  "}  // namespace untersetzung\n")
