// The JSON document of one record or library file, as dump writes it and pack
// reads it:
//   {"class": "CDimZone", "codePage": 936, "fields": {...}}
//   {"library": "CabParamDrDrw.Lib", "codePage": 936, "fields": {...}}
// (a library by its file name; "class" with its class name reads as well)
// "codePage" is the code page of the record's texts (see json_fields.h for the
// forms of the fields); a document without it means the active code page.
#pragma once

#include <cstdint>
#include <vector>

#include "records/record_forms.h"
#include "text/json_fields.h"

// The document of the record that bytes hold; raises the archive error (or a
// runtime error for bytes left over) when they hold no such record.
Json DumpDocument(const RecordForm& form, const std::vector<uint8_t>& bytes, int codePage);

// The archive bytes of the record a document describes, its texts in codePage when
// that is not 0, else in the document's own, else in the active code page; raises
// JsonFieldError for a document that does not fit (an unknown class, key or field,
// a wrong type, a text the code page cannot hold).
std::vector<uint8_t> PackDocument(const Json& document, int codePage = 0);
