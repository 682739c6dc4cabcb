// ODBC connection texts as the tool takes them from people: the login and the
// password taken out of the text (they go to the database layer's settings),
// and the text as it may be shown, its passwords masked.
#pragma once

#include <string>

// A connection text split: the target (every other key=value pair, as given)
// and the login and password it held, if any.
struct ServerConnection {
    std::string target;
    std::string login, password;
    bool hasLogin = false, hasPassword = false;
};
// The login keys are UID and USERNAME, the password keys PWD and PASSWORD, in any
// letter case; a braced value may hold ";" and "}}" (one "}").
ServerConnection SplitConnectionText(const std::string& connection);

// A connection text as it may be shown: the value of every key that can carry a
// password masked (PWD=, PASSWORD=, any key naming one such as SSLPASSWORD=, and
// PQOPT=, the options passed to libpq), whatever the case of its key or the
// braces around it.
std::string ShownConnectionText(const std::string& connection);
