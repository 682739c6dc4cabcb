// The page of `selfparam serve`, built into the tool: the files of web/ turned
// into byte arrays when the tool is built, so that nothing is read or fetched at
// run time.
#pragma once

#include <cstddef>

struct WebAsset {
    const char* contentType;
    const char* bytes;
    size_t size;
};

extern const WebAsset kPageHtml;  // web/index.html
extern const WebAsset kPageCss;   // web/page.css
extern const WebAsset kPageJs;    // web/page.js
