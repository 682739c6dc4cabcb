// Texts for people: the module's code-page texts as UTF-8 and back, counts,
// numbers and points as the tool prints them, and CSV fields.
#pragma once

#include <cstddef>
#include <string>

#include "frame/host/geometry.h"

// A text of the active code page as UTF-8; bytes that are no character of it
// show as \xHH.
std::string ForPeople(const std::string& text);
// A name or text of the module for a terminal, on one line: ForPeople, with every
// control character (line breaks, tabs and escape sequences included) shown as
// \xHH, and those of the C1 range as \u00HH, so that nothing a library holds can
// move the cursor or change the terminal.
std::string ForTerminal(const std::string& text);
// A message in UTF-8 for a terminal: its control characters shown as ForTerminal
// shows them, but for line breaks, carriage returns and tabs (blanks a user may
// have typed into an argument the message quotes), which change no setting of the
// terminal.
std::string MessageForTerminal(const std::string& utf8);
// "1 unit", "2 units": a count and its noun.
std::string Counted(size_t count, const std::string& noun);
// A number as the tool prints it: at most six decimals, no exponent; "nan", "inf"
// or "-inf" for one that is not finite.
std::string NumberText(double value);
std::string PointText(const Point3d& p);  // "(x, y, z)"
// One CSV field: quoted when it holds a comma, a quote or a line break, its
// quotes doubled.
std::string CsvField(const std::string& text);
// A CSV field that holds a text (not a number), in UTF-8: one that begins with
// =, +, -, @, a tab or a carriage return, which a spreadsheet would take for a
// formula, gets a leading apostrophe inside quotes ("'=1+2"), as OWASP advises
// against CSV injection; control characters other than tabs and line breaks are
// shown as ForTerminal shows them.
std::string CsvTextField(const std::string& utf8);
