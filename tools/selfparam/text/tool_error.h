// The tool's one way to fail: a ToolError carries the exit status and the
// message; main prints "selfparam COMMAND: message" and exits with the status.
// Any floor may raise one; none but main catches it to report it.
#pragma once

#include <stdexcept>
#include <string>

enum ExitStatus : int { kExitSuccess = 0, kExitFailure = 1, kExitUsage = 2 };

class ToolError : public std::runtime_error {
public:
    ToolError(int status, const std::string& message)
        : std::runtime_error(message), m_status(status) {}
    int Status() const { return m_status; }

private:
    int m_status;
};

// A failure (exit status 1): the message names the file, unit or formula concerned.
inline ToolError Failure(const std::string& message) { return ToolError(kExitFailure, message); }
// A usage error (exit status 2): the message names the argument.
inline ToolError UsageError(const std::string& message) { return ToolError(kExitUsage, message); }
