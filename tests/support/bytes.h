// Test support: archive bytes in and out of memory, and hex texts for fixtures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/platform/archive.h"

using Bytes = std::vector<uint8_t>;

// "06 00 00 00 01 57" to bytes; blanks and commas are ignored.
inline Bytes HexBytes(const std::string& hex) {
    Bytes out;
    int nibbles = 0, value = 0;
    for (char c : hex) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) continue;
        value = value * 16 + d;
        if (++nibbles == 2) {
            out.push_back(static_cast<uint8_t>(value));
            nibbles = value = 0;
        }
    }
    return out;
}

// Builds archive bytes piece by piece for hand-made fixtures of old versions.
class ArchiveBuilder {
public:
    ArchiveBuilder() : m_ar(m_file, CArchive::store) {}
    ArchiveBuilder& Int(int32_t v) { m_ar << v; return *this; }
    ArchiveBuilder& Double(double v) { m_ar << v; return *this; }
    ArchiveBuilder& Float(float v) { m_ar << v; return *this; }
    ArchiveBuilder& Text(const std::string& v) { m_ar << v; return *this; }
    ArchiveBuilder& Raw(const Bytes& b) { m_ar.Write(b.data(), b.size()); return *this; }
    Bytes Done() { m_ar.Flush(); return m_file.Bytes(); }

private:
    CMemFile m_file;
    CArchive m_ar;
};

// The bytes a record stores.
template <class Record>
Bytes StoreBytes(Record& record) {
    CMemFile file;
    {
        CArchive ar(file, CArchive::store);
        record.Serialize(ar);
        ar.Flush();
    }
    return file.Bytes();
}

// Loads bytes into a record; gives the bytes left unread.
template <class Record>
uint64_t LoadBytes(Record& record, const Bytes& bytes) {
    CMemFile file(bytes);
    CArchive ar(file, CArchive::load);
    record.Serialize(ar);
    return ar.Remaining();
}

// Loading any proper prefix of a record's bytes raises the archive error.
template <class Record>
void ExpectEveryCutRaises(const Bytes& bytes) {
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        Record back;
        EXPECT_THROW(LoadBytes(back, Bytes(bytes.begin(), bytes.begin() + cut)), CArchiveException)
            << "cut at " << cut;
    }
}
