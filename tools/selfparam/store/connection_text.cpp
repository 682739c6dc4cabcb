#include "store/connection_text.h"

#include <vector>

#include "frame/platform/text.h"

namespace {
// One key=value pair of a connection text, as it stands there.
struct ConnectionPair {
    size_t begin, end;  // the pair's bytes, without the ";" after it
    std::string key;    // trimmed, in upper case
    size_t valueBegin;
};

// The pairs of a connection text; a value in braces may hold ";" and "}}" (one "}").
std::vector<ConnectionPair> ConnectionPairs(const std::string& text) {
    std::vector<ConnectionPair> pairs;
    size_t at = 0;
    while (at < text.size()) {
        ConnectionPair pair{at, at, "", at};
        const size_t equals = text.find('=', at);
        const size_t semicolon = text.find(';', at);
        if (equals == std::string::npos || (semicolon != std::string::npos && semicolon < equals)) {
            pair.end =
                semicolon == std::string::npos ? text.size() : semicolon;  // no value: a word alone
        } else {
            pair.key = MakeUpperAscii(text.substr(at, equals - at));
            pair.key.erase(0, pair.key.find_first_not_of(' '));
            pair.key.erase(pair.key.find_last_not_of(' ') + 1);
            size_t v = equals + 1;
            pair.valueBegin = v;
            while (v < text.size() && text[v] == ' ') ++v;
            if (v < text.size() && text[v] == '{') {
                for (++v; v < text.size(); ++v) {
                    if (text[v] != '}') continue;
                    if (v + 1 < text.size() && text[v + 1] == '}')
                        ++v;
                    else
                        break;
                }
                if (v < text.size()) ++v;
            }
            const size_t end = text.find(';', v);
            pair.end = end == std::string::npos ? text.size() : end;
        }
        pairs.push_back(pair);
        at = pair.end + 1;
    }
    return pairs;
}

bool IsPasswordKey(const std::string& key) { return key == "PWD" || key == "PASSWORD"; }
bool IsLoginKey(const std::string& key) { return key == "UID" || key == "USERNAME"; }
// Every key whose value can carry a password is masked when shown: the password
// keys, any other that names one (SSLPASSWORD), and PQOPT, whose value passes
// options to libpq, password= among them.
bool CarriesSecret(const std::string& key) {
    return IsPasswordKey(key) || key == "PQOPT" || key.find("PWD") != std::string::npos ||
           key.find("PASSWORD") != std::string::npos;
}

// A value as it stands in a connection text, its braces taken off.
std::string PlainValue(const std::string& text, const ConnectionPair& pair) {
    std::string value = text.substr(pair.valueBegin, pair.end - pair.valueBegin);
    value.erase(0, value.find_first_not_of(' '));
    if (value.size() >= 2 && value.front() == '{' && value.back() == '}') {
        std::string plain;
        for (size_t k = 1; k + 1 < value.size(); ++k) {
            plain += value[k];
            if (value[k] == '}' && value[k + 1] == '}') ++k;
        }
        return plain;
    }
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}
}  // namespace

ServerConnection SplitConnectionText(const std::string& connection) {
    ServerConnection split;
    for (const ConnectionPair& pair : ConnectionPairs(connection)) {
        if (IsPasswordKey(pair.key)) {
            split.password = PlainValue(connection, pair);
            split.hasPassword = true;
        } else if (IsLoginKey(pair.key)) {
            split.login = PlainValue(connection, pair);
            split.hasLogin = true;
        } else if (pair.end > pair.begin) {
            split.target += (split.target.empty() ? "" : ";") +
                            connection.substr(pair.begin, pair.end - pair.begin);
        }
    }
    return split;
}

std::string ShownConnectionText(const std::string& connection) {
    std::string shown;
    size_t at = 0;
    for (const ConnectionPair& pair : ConnectionPairs(connection)) {
        if (!CarriesSecret(pair.key)) continue;
        shown += connection.substr(at, pair.valueBegin - at) + "***";
        at = pair.end;
    }
    return shown + connection.substr(at);
}
