// The four attribute forms of a record stored under an application text and a key,
// on an entity or on the current document. Each hands its target to the record's
// own ExchangeXdata(target, app, key, direction), so a record lists its keys once.
#pragma once

#include <string>

#include "frame/xdata_fields.h"

template <class Record>
class XDataForms {
public:
    void WriteXdata(KovEntity* entity, const char* app, const char* key) {
        Self().ExchangeXdata(XDataTarget(entity), app, Key(key), XDataFields::kWrite);
    }
    int ReadXdata(KovEntity* entity, const char* app, const char* key) {
        return Self().ExchangeXdata(XDataTarget(entity), app, Key(key), XDataFields::kRead);
    }
    void WriteXdata(const char* app, const char* key) {
        Self().ExchangeXdata(XDataTarget::Document(), app, Key(key), XDataFields::kWrite);
    }
    int ReadXdata(const char* app, const char* key) {
        return Self().ExchangeXdata(XDataTarget::Document(), app, Key(key), XDataFields::kRead);
    }

private:
    Record& Self() { return static_cast<Record&>(*this); }
    static std::string Key(const char* key) { return key ? key : ""; }
};
