#include "assemblies/door_asse.h"

#include "frame/list_compare.h"
#include "frame/numbers.h"
#include "frame/platform/text.h"

KitDoorAsse::KitDoorAsse()
    : m_strLen1(FTOA(0, -1, 1)),
      m_strLen2(FTOA(0, -1, 1)),
      m_strLen3(FTOA(10, -1, 1)),
      m_strPair1A(FTOA(25, -1, 1)),
      m_strPair1B(FTOA(25, -1, 1)),
      m_strPair2A(FTOA(25, -1, 1)),
      m_strPair2B(FTOA(25, -1, 1)) {}

int KitDoorAsse::operator==(const KitDoorAsse& o) const {
    if (this == &o) return 1;
    if (!EqualNoCase(m_strLen1, o.m_strLen1) || !EqualNoCase(m_strLen2, o.m_strLen2) ||
        !EqualNoCase(m_strLen3, o.m_strLen3))
        return 0;
    if (m_bAltText != o.m_bAltText) return 0;
    if (m_bAltText ? !EqualNoCase(m_strAltText1, o.m_strAltText1) : !EqualNoCase(m_strAltText2, o.m_strAltText2))
        return 0;
    if (m_bPair1 != o.m_bPair1 || m_bPair2 != o.m_bPair2) return 0;
    if (m_nValue1 != o.m_nValue1 || m_nValue2 != o.m_nValue2) return 0;
    if (m_bPair1 && (!EqualNoCase(m_strPair1A, o.m_strPair1A) || !EqualNoCase(m_strPair1B, o.m_strPair1B)))
        return 0;
    if (m_bPair2 && (!EqualNoCase(m_strPair2A, o.m_strPair2A) || !EqualNoCase(m_strPair2B, o.m_strPair2B)))
        return 0;
    if (m_bNote != o.m_bNote) return 0;
    if (m_bNote && m_strNote != o.m_strNote) return 0;
    return EachFoundIn(m_arrDimZone, o.m_arrDimZone) ? 1 : 0;
}

std::ostream& operator<<(std::ostream& out, const KitDoorAsse& a) {
    out << "KitDoorAsse{kind " << a.m_nDoorKind << ", len '" << a.m_strLen1 << "' '" << a.m_strLen2 << "' '"
        << a.m_strLen3 << "', alt " << a.m_bAltText << " '" << a.m_strAltText1 << "' '" << a.m_strAltText2
        << "', pair1 " << a.m_bPair1 << " '" << a.m_strPair1A << "' '" << a.m_strPair1B << "', pair2 "
        << a.m_bPair2 << " '" << a.m_strPair2A << "' '" << a.m_strPair2B << "', note " << a.m_bNote << " '"
        << a.m_strNote << "', values " << a.m_nValue1 << " " << a.m_nValue2 << ", zones "
        << a.m_arrDimZone.size() << "}";
    return out;
}
