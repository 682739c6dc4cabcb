// The shared form of a named list of boards, the shape of a drawer body and of a
// parametric front: a name (the key in its library), a second text and the boards.
// Each function takes the record's m_csName, m_csText1 and m_arrBoard.
//
// Archive layout, version 1 (a stored version of 0 or less reads nothing more):
//   version, m_csName, m_csText1, the board count and the boards in list order.
//   Loading empties the list and reads that many boards.
#pragma once

#include <ostream>

#include "frame/archive_fields.h"
#include "frame/list_compare.h"
#include "frame/platform/text.h"

template <class Record>
void SerializeNamedBoardList(CArchive& ar, Record& r) {
    if (ExchangeVersion(ar, 1) <= 0) return;
    Exchange(ar, r.m_csName, r.m_csText1, r.m_arrBoard);
}

// Same object, or both texts equal without regard to case and the boards equal
// position by position.
template <class Record>
int EqualNamedBoardLists(const Record& a, const Record& b) {
    if (&a == &b) return 1;
    return EqualNoCase(a.m_csName, b.m_csName) && EqualNoCase(a.m_csText1, b.m_csText1) &&
           EqualInOrder(a.m_arrBoard, b.m_arrBoard);
}

template <class Record>
std::ostream& PrintNamedBoardList(std::ostream& out, const char* className, const Record& r) {
    out << className << "{name '" << r.m_csName << "', text1 '" << r.m_csText1 << "', boards [";
    for (const auto& board : r.m_arrBoard) out << board << " ";
    return out << "]}";
}
