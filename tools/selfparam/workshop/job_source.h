// A job file's JSON with the line of every key, so that a mistake found after
// parsing can still name its line: the document and, for each value, the line of
// its key (of its opening bracket, for an element of an array).
#pragma once

#include <map>
#include <string>

#include "text/json_fields.h"

struct JsonSource {
    std::string fileName;  // as messages name it
    Json value;
    // "units[2].count" -> the line its key is on, from 1; "" is the whole document.
    std::map<std::string, int> lines;

    // "FILE:LINE: path", the line of path or of the nearest value that holds it.
    std::string Where(const std::string& path) const;
};

// The JSON text parsed, keys in their order. A UsageError naming the file and
// line for text that is no JSON, a key given twice in one object, or values
// nested deeper than a job needs (64 levels).
JsonSource ParseJsonSource(const std::string& text, const std::string& fileName);
