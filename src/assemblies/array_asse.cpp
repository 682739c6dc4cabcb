#include "assemblies/array_asse.h"

#include "frame/archive_fields.h"

SELFPARAM_IMPLEMENT_SERIAL(ArrayAsse)

void ArrayAsse::Serialize(CArchive& ar) {
    if (ExchangeVersion(ar, 1) < 1) return;
    Exchange(ar, m_bArray);
    if (m_bArray) Exchange(ar, m_ptArrayDir, m_strArrayText1, m_strArrayText2);
}

std::ostream& operator<<(std::ostream& out, const ArrayAsse& a) {
    return out << "ArrayAsse{" << a.m_bArray << ", " << a.m_ptArrayDir << ", '" << a.m_strArrayText1
               << "', '" << a.m_strArrayText2 << "'}";
}
