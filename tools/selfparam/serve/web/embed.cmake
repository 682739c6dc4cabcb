# Writes the page's files into a C++ source of byte arrays (see web_assets.h):
#   cmake -DWEB_DIR=<this folder> -DOUTPUT=<web_assets.cpp> -P embed.cmake
set(text "// Made from tools/selfparam/web/ when the tool is built; edit the files there.\n")
string(APPEND text "#include \"serve/web_assets.h\"\n\nnamespace {\n")
set(assets "")
foreach(entry IN ITEMS "kPageHtml|index.html|text/html; charset=utf-8"
                       "kPageCss|page.css|text/css; charset=utf-8"
                       "kPageJs|page.js|text/javascript; charset=utf-8")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 file)
  list(SUBLIST parts 2 -1 type)
  list(JOIN type ";" type)  # the content type's own ';' was taken for a list separator
  file(READ "${WEB_DIR}/${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND text "const unsigned char ${name}Bytes[] = {${bytes}0};\n")
  string(APPEND assets "const WebAsset ${name} = {\"${type}\", reinterpret_cast<const char*>(${name}Bytes), ${size}};\n")
endforeach()
string(APPEND text "}  // namespace\n\n${assets}")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
