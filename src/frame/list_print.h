// Printing a record list for test failures: ", name [e1 e2 ]".
#pragma once

#include <ostream>
#include <vector>

template <class T>
void PrintList(std::ostream& out, const char* name, const std::vector<T>& list) {
    out << ", " << name << " [";
    for (const T& element : list) out << element << " ";
    out << "]";
}
