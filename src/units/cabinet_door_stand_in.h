// Temporary: the door design record's name and text, in its archive layout with an
// empty segment list, until the door design record itself is in the tree. A stored
// segment cannot be read here and raises the archive error.
#pragma once

#include <ostream>
#include <string>

#include "frame/archive_fields.h"
#include "frame/platform/archive_error.h"
#include "frame/platform/text.h"

class CabinetDoor {
public:
    std::string m_csName = "*QW_Current*";
    std::string m_csText1;

    void Serialize(CArchive& ar) {
        const int v = ExchangeVersion(ar, 2);
        if (v < 1) return;
        Exchange(ar, m_csName);
        if (v >= 2) Exchange(ar, m_csText1);
        int segments = 0;
        Exchange(ar, segments);
        if (segments != 0)
            throw CArchiveException(CArchiveException::badCount,
                                    "door segments are not readable yet");
    }
    int operator==(const CabinetDoor& o) const {
        return EqualNoCase(m_csName, o.m_csName) && EqualNoCase(m_csText1, o.m_csText1);
    }
};

inline std::ostream& operator<<(std::ostream& out, const CabinetDoor& d) {
    return out << "CabinetDoor{'" << d.m_csName << "', '" << d.m_csText1 << "'}";
}
