#include "workshop/job_materials.h"

namespace {

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The byte after the UTF-8 character that begins at i.
size_t NextCharacter(const std::string& text, size_t i) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return i;
}

}  // namespace

bool PatternMatches(const std::string& pattern, const std::string& text) {
    // Greedy matching with one way back: the last * seen takes one more character.
    size_t p = 0, t = 0, starP = std::string::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++, starT = t;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p, t = NextCharacter(text, t);
        } else if (p < pattern.size() && Fold(pattern[p]) == Fold(text[t])) {
            ++p, ++t;
        } else if (starP != std::string::npos) {
            p = starP + 1, t = starT = NextCharacter(text, starT);
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string MaterialOf(const JobMaterials& materials, const std::string (&texts)[4], bool front) {
    for (const MaterialRule& rule : materials.rules) {
        if (rule.front && *rule.front != front) continue;
        bool holds = true;
        for (int k = 0; k < 4 && holds; ++k)
            holds = rule.texts[k].empty() || PatternMatches(rule.texts[k], texts[k]);
        if (holds && !rule.anyText.empty()) {
            holds = false;
            for (int k = 0; k < 4 && !holds; ++k) holds = PatternMatches(rule.anyText, texts[k]);
        }
        if (holds) return rule.material;
    }
    return materials.fallback;
}
