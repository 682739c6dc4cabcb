#include "demo_store.h"

#include <cstdio>
#include <string>
#include <vector>

#include "frame/platform/archive.h"
#include "records/record_document.h"
#include "text/tool_files.h"

const UnitStore& DemoStore() {
    static const UnitStore store = [] {
        UnitStore s;
        std::vector<uint8_t> source;
        if (!ReadWholeFile(SELFPARAM_EXAMPLES "/kitdat/SelfParamUnit.lib.json", source))
            std::fprintf(stderr, "warning: the demo library's source cannot be read\n");
        const std::vector<uint8_t> bytes =
            PackDocument(Json::parse(std::string(source.begin(), source.end())));
        CMemFile file(bytes);
        CArchive ar(file, CArchive::load);
        s.library.Serialize(ar);
        s.path = "the demo library";
        return s;
    }();
    return store;
}
