// The names of unit and folder texts as file names that every file system takes,
// Windows' too, and back. A text is written in UTF-8 when it converts there and
// back to the same bytes in its code page, else as its bytes with every byte from
// 0x80 up escaped. An escape is "%" and two upper-case hex digits; escaped are
// control characters, / \ : * ? " < > | and % itself, a dot at the start (no
// hidden files, no "." or ".."), a dot or space at the end, and the first letter
// of a name Windows reserves (CON, PRN, AUX, NUL, COM1-9, LPT1-9, CONIN$, CONOUT$,
// before any dot). The empty text is "%". Different texts give different names.
#pragma once

#include <string>

// The file name of a text in a code page, without any extension.
std::string FileNameOf(const std::string& text, int codePage);
// The text of a file name FileNameOf made; false when it is none.
bool TextOfFileName(const std::string& fileName, int codePage, std::string& text);

// A UTF-8 file name in lower case, letters beyond ASCII too: two names that are the
// same here are one file on a file system that ignores letter case.
std::string FoldedFileName(const std::string& fileName);
