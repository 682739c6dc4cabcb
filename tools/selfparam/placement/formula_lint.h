// What a formula's shape says is almost surely a mistake, though it evaluates: the
// evaluator reads every text as some number, so "W-2*(T" gives W-2*0T and "1**2"
// gives 0, silently. lib check and eval warn of each.
#pragma once

#include <string>
#include <vector>

// What is wrong with the formula's shape, each as a short text for people (the
// formula's own characters quoted are operators only, so the texts are ASCII):
// a "(" that is never closed or a ")" without its "("; an operator at the start or
// the end; two operators in a row (a "-" after an operator is its sign, a "+"
// after one reads as 0); a blank between an operator and a "-", which makes the
// "-" a subtraction; no operator between a number or name and "(" or between ")"
// and what follows (there is no implied multiplication); an empty group; a ","
// outside the arguments of max and min. Unit texts "[...]" count as numbers.
std::vector<std::string> FormulaMistakes(const std::string& formula);
