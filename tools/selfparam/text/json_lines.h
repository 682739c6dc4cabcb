// JSON as people read, review and edit it in files: written in a fixed layout of
// lines, so that an unchanged value gives unchanged bytes and one changed field one
// changed line; and, for a text someone edited, the line where a field stands and
// the keys given twice.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "text/json_fields.h"

// The layout: two spaces of indent per level, one member or element per line; an
// object of scalars alone or an array of numbers alone that fits in 100 columns
// with its indent and key stands on one line ({"m_strX": "0", "m_strY": "-D",
// "m_strZ": "0"}); an empty one is {} or []. Scalars are written as nlohmann writes them (UTF-8 kept,
// numbers in their shortest exact form). The text ends with a line break.
std::string JsonLinesText(const Json& value);

// The line (from 1) where the value at path begins in a JSON text, path being as
// json_fields names fields ("fields.m_arrBoard[3].m_strDim1"; "" for the whole
// text): the line of its key in an object, of its first character in an array.
// When the path goes deeper than the text, the line of the deepest part found.
size_t LineOfJsonPath(const std::string& text, const std::string& path);

// Line of an offset into a text (from 1): how nlohmann's parse errors are placed.
size_t LineOfOffset(const std::string& text, size_t offset);

struct DuplicateKey {
    std::string path;  // of the second member of that key
    size_t line = 0;
};
// Every key that an object of a JSON text holds more than once, in text order. A
// parser keeps one of them unseen; a hand edit that adds a field again is a mistake.
std::vector<DuplicateKey> DuplicateJsonKeys(const std::string& text);
