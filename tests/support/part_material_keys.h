// Test support: the attribute keys a part material writes.
#pragma once

#include <string>
#include <vector>

// The keys one part material with a material surface (no base or down) writes.
inline std::vector<std::string> PartKeys(const std::string& key) {
    std::vector<std::string> keys;
    for (const char* f : {"Name", "bePureColor", "Material.Ver", "Material.Archive",
                          "bChangeAsDoorColor", "bHaveBaseMat", "bHaveDownMat"})
        keys.push_back(key + "." + f);
    return keys;
}
