// The records the tool's dump and pack know: a class name (or a library file
// name) to the functions that load a record from its archive bytes and give its
// JSON fields, and that make the archive bytes from JSON fields. Adding a record
// is one line in record_forms.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "text/json_fields.h"

struct RecordForm {
    std::string name;                      // the class name
    std::string fileName;                  // a library's file name; empty for other records
    const std::type_info* type = nullptr;  // the record's C++ type
    // Loads one record from the whole of bytes and gives its fields; raises the
    // archive error for bytes that are no such record, a runtime error for bytes
    // left over behind it.
    std::function<Json(const std::vector<uint8_t>& bytes, const JsonForms& forms)> dump;
    // The archive bytes of the record the fields describe; raises JsonFieldError.
    std::function<std::vector<uint8_t>(const Json& fields, const JsonForms& forms)> pack;
};

// Every record form, in the order they are listed.
const std::vector<RecordForm>& AllRecordForms();
// The record (a library's too) of exactly that class name, or null.
const RecordForm* FindRecordClass(const std::string& className);
// The form of the record of that C++ type, or null.
const RecordForm* FindRecordForm(const std::type_info& type);
// The library whose file name is that of path (its last part, without regard to
// case), or null.
const RecordForm* FindLibraryByFileName(const std::string& path);
