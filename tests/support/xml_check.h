// Test support: a small well-formedness check of an XML document (one root, tags
// nested and closed, attributes quoted and unique, entities known, no stray
// "<" or "&"), which also counts the elements by name and class attribute.
#pragma once

#include <cctype>
#include <map>
#include <string>
#include <vector>

struct XmlCheck {
    bool wellFormed = false;
    std::string problem;  // where it broke, when it did
    std::map<std::string, int> elements;  // "name" and "name.class" counts
};

namespace xml_check {

inline bool NameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

// Text with only the five predefined entities and numeric references.
inline bool TextOk(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') return false;
        if (text[i] != '&') continue;
        const size_t end = text.find(';', i);
        if (end == std::string::npos) return false;
        const std::string entity = text.substr(i + 1, end - i - 1);
        if (entity != "amp" && entity != "lt" && entity != "gt" && entity != "quot" && entity != "apos" &&
            !(entity.size() > 1 && entity[0] == '#'))
            return false;
        i = end;
    }
    return true;
}

}  // namespace xml_check

inline XmlCheck CheckXml(const std::string& doc) {
    using namespace xml_check;
    XmlCheck result;
    auto fail = [&result](const std::string& what, size_t at) {
        result.problem = what + " at byte " + std::to_string(at);
        return result;
    };
    std::vector<std::string> open;
    int roots = 0;
    size_t i = 0;
    if (doc.compare(0, 5, "<?xml") == 0) {
        i = doc.find("?>");
        if (i == std::string::npos) return fail("unclosed declaration", 0);
        i += 2;
    }
    while (i < doc.size()) {
        const size_t lt = doc.find('<', i);
        const std::string text = doc.substr(i, lt == std::string::npos ? std::string::npos : lt - i);
        if (!TextOk(text)) return fail("bad text", i);
        if (open.empty() && text.find_first_not_of(" \t\r\n") != std::string::npos) return fail("text outside the root", i);
        if (lt == std::string::npos) break;
        i = lt + 1;
        if (doc.compare(i, 3, "!--") == 0) {
            const size_t end = doc.find("-->", i);
            if (end == std::string::npos) return fail("unclosed comment", i);
            i = end + 3;
            continue;
        }
        const bool closing = i < doc.size() && doc[i] == '/';
        if (closing) ++i;
        size_t n = i;
        while (n < doc.size() && NameChar(doc[n])) ++n;
        const std::string name = doc.substr(i, n - i);
        if (name.empty()) return fail("no tag name", i);
        i = n;
        if (closing) {
            while (i < doc.size() && std::isspace(static_cast<unsigned char>(doc[i]))) ++i;
            if (i >= doc.size() || doc[i] != '>') return fail("bad end tag", i);
            if (open.empty() || open.back() != name) return fail("end tag " + name + " does not match", i);
            open.pop_back();
            ++i;
            continue;
        }
        std::map<std::string, std::string> attributes;
        while (true) {
            while (i < doc.size() && std::isspace(static_cast<unsigned char>(doc[i]))) ++i;
            if (i >= doc.size()) return fail("unclosed tag " + name, i);
            if (doc[i] == '>' || doc.compare(i, 2, "/>") == 0) break;
            size_t a = i;
            while (a < doc.size() && NameChar(doc[a])) ++a;
            const std::string key = doc.substr(i, a - i);
            if (key.empty() || a + 1 >= doc.size() || doc[a] != '=' || (doc[a + 1] != '"' && doc[a + 1] != '\''))
                return fail("bad attribute in " + name, i);
            const size_t close = doc.find(doc[a + 1], a + 2);
            if (close == std::string::npos) return fail("unclosed attribute", a);
            const std::string value = doc.substr(a + 2, close - a - 2);
            if (!TextOk(value) || !attributes.emplace(key, value).second) return fail("bad attribute " + key, a);
            i = close + 1;
        }
        if (open.empty() && ++roots > 1) return fail("a second root", i);
        ++result.elements[name];
        if (attributes.count("class")) ++result.elements[name + "." + attributes["class"]];
        if (doc[i] == '>') {
            open.push_back(name);
            i += 1;
        } else {
            i += 2;
        }
    }
    if (!open.empty()) return fail("unclosed element " + open.back(), doc.size());
    if (roots != 1) return fail("no root", 0);
    result.wellFormed = true;
    return result;
}
