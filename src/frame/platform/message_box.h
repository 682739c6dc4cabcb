// The modal message box of the platform: one function that hands its text to a
// replaceable handler. By default the text goes to standard error.
#pragma once

#include <functional>
#include <string>

using MessageBoxHandler = std::function<void(const std::string& text)>;

// Shows a message with an OK button; gives 1 (the OK answer).
int ShowMessageBox(const std::string& text);

// Installs a handler (an empty one restores the default) and gives the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
