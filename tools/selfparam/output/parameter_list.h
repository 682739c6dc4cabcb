// A unit's parameters for people, one a line in order, so that a user knows which
// value goes where: its position, name, value and description, and for a relative
// one its formula (it takes no value). lib list --parameters and the placing
// commands' help print it.
#pragma once

#include <string>

class CabinetSelfDefParamUnit;

// "  1 W = 600  width\n", ..., "  5 N = 1  number of doors (relative: follows
// 1+int(W/800))\n"; in UTF-8.
std::string ParameterLines(const CabinetSelfDefParamUnit& unit);
