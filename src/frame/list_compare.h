// Comparisons of record lists: in order, or as a set seen from one side.
#pragma once

#include <algorithm>
#include <vector>

// Same length and equal element by element, in order.
template <class T>
bool EqualInOrder(const std::vector<T>& mine, const std::vector<T>& other) {
    if (mine.size() != other.size()) return false;
    for (size_t i = 0; i < mine.size(); ++i)
        if (!(mine[i] == other[i])) return false;
    return true;
}

// Same length, and every element of mine equal to some element of other, in any
// position. Seen from mine only: {A, A} is found in {A, B}, but not the reverse.
template <class T>
bool EachFoundIn(const std::vector<T>& mine, const std::vector<T>& other) {
    if (mine.size() != other.size()) return false;
    for (const T& m : mine)
        if (std::none_of(other.begin(), other.end(), [&](const T& o) { return static_cast<bool>(m == o); }))
            return false;
    return true;
}
