// The modal message box of the platform: one function that hands its text to a
// replaceable handler. By default the text goes to standard error.
#pragma once

#include <functional>
#include <string>

#include "frame/platform/exported.h"

using MessageBoxHandler = std::function<void(const std::string& text)>;

// Shows a message with an OK button; gives 1 (the OK answer).
SELFPARAM_API int ShowMessageBox(const std::string& text);

// Installs a handler (an empty one restores the default) and gives the previous one.
SELFPARAM_API MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// A handler for one scope: installed when made, the previous one back when the
// scope ends, on every path out of it (an exception too).
class SELFPARAM_API ScopedMessageBoxHandler {
public:
    explicit ScopedMessageBoxHandler(MessageBoxHandler handler)
        : m_previous(SetMessageBoxHandler(std::move(handler))) {}
    ~ScopedMessageBoxHandler() { SetMessageBoxHandler(std::move(m_previous)); }
    ScopedMessageBoxHandler(const ScopedMessageBoxHandler&) = delete;
    ScopedMessageBoxHandler& operator=(const ScopedMessageBoxHandler&) = delete;

    // A handler that keeps the first message shown in first (and ignores the rest).
    static MessageBoxHandler KeepingFirst(std::string& first) {
        return [&first](const std::string& text) {
            if (first.empty()) first = text;
        };
    }
    // A handler that shows nothing.
    static MessageBoxHandler Silent() {
        return [](const std::string&) {};
    }

private:
    MessageBoxHandler m_previous;
};
