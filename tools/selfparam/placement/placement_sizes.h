// The sizes a placement is asked for, as people give them: W,D,H and the values
// of the further parameters in order, and values by their parameter's name
// (NAME=VALUE); read first, then checked against the unit.
#pragma once

#include <string>
#include <vector>

#include "placement/placement.h"

class CabinetSelfDefParamUnit;

// The texts of --size W,D,H, --extra v1,v2,... and each --set NAME=VALUE (or of a
// query's size=, extra= and NAME=VALUE).
struct SizeTexts {
    std::string size, extra;
    std::vector<std::string> sets;
};

// How messages name where a value came from: the command line's options, or the
// keys of a query.
struct SizeSource {
    std::string size, extra, set;  // set: what goes before NAME=VALUE
};
extern const SizeSource kCommandLineSizes;  // "--size", "--extra", "--set "
extern const SizeSource kQuerySizes;        // "size", "extra", ""

// A value given by its parameter's name.
struct NamedSize {
    std::string name;  // UTF-8, as given
    double value = 0;
    std::string given;  // how messages name it: NAME=VALUE as given, or where a job gives it
};

// The values as given, each a decimal number, not yet checked against a unit.
struct GivenSizes {
    std::vector<double> size;    // W, D, H (up to three)
    std::vector<double> extras;  // the parameters from position 3 on
    std::vector<NamedSize> named;
};

// The values the texts give; a UsageError for a text that is not a list of decimal
// numbers (a number beyond the range of a double included), more than three sizes,
// or a NAME=VALUE without its "=", its name or a decimal value. The message names
// the option or key as source does.
GivenSizes ParseSizes(const SizeTexts& texts, const SizeSource& source = kCommandLineSizes);

// The values to place the unit at, every parameter's (those not given keep the
// unit's), checked against the unit, named in messages as shown (FOLDER/NAME). A
// UsageError for more further values than the unit has parameters after W, D, H, a
// name that is none of its parameters (compared as formulas compare names, without
// regard to case), a parameter given twice (by position or by name), a value for a
// relative parameter (which follows its formula: the message gives it), a W, D or
// H of 0 or below, or any value for a unit of fewer than three parameters (the
// module takes none).
PlacementSizes ResolveSizes(const CabinetSelfDefParamUnit& unit, const GivenSizes& given,
                            const std::string& shown, const SizeSource& source = kCommandLineSizes);
