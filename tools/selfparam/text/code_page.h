// The code page of the library's texts as a command takes it (--code-page N,
// else SELFPARAM_CODE_PAGE, else 936), and texts of people (UTF-8) put into it,
// a character it cannot hold named rather than a text passed on that matches
// nothing.
#pragma once

#include <string>

// Whether the tool takes the code page: one that the module reads as single-byte
// (the DOS and Windows code pages 437 ... 874, 1250 ... 1258) or as double-byte
// (932, 936, 949, 950), and that the conversions know. A code page of longer
// characters (UTF-8, GB18030) would be cut wrongly, so it is none.
bool IsToolCodePage(int codePage);
// The code pages the tool takes, for messages.
std::string ToolCodePages();

// The code page a command runs with: given (the text of --code-page; empty when it
// was not given), else SELFPARAM_CODE_PAGE of the environment, else 936. A
// UsageError naming the option or the variable for a code page the tool does not
// take.
int ChooseCodePage(const std::string& given);

// The first character of a UTF-8 text that the code page has no form for, as
// people read it: "'ł' (U+0142)"; empty when it holds every one (or the text is no
// UTF-8, which no code page is asked to hold).
std::string CharacterNotIn(const std::string& utf8, int codePage);

// A UTF-8 text from the command line or a request in the active code page. A
// UsageError that names what it is (e.g. "NAME 'Półka'") and its first character
// that the code page cannot hold; bytes that are no UTF-8 pass as they are.
std::string ToCodePage(const std::string& utf8, const std::string& what);
