#include "output/finding_json.h"

#include "frame/platform/text.h"

Json FindingJson(const Finding& f) {
    const JsonForms forms{GetActiveCodePage()};
    Json json = {{"kind", FindingKindName(f.kind)},        {"unit", forms.Text(f.unit)},
                 {"folder", forms.Text(f.folder)},         {"board", f.board},
                 {"boardTexts", forms.Text(f.boardTexts)}, {"field", f.field},
                 {"formula", forms.Text(f.formula)},       {"word", forms.Text(f.word)}};
    if (f.kind == FindingKind::kSizeNotAboveZero) json["value"] = DoubleToJson(f.value);
    json["cause"] = FindingCause(f);
    json["text"] = FindingText(f);
    return json;
}

Json FindingsJson(const std::vector<Finding>& findings) {
    Json list = Json::array();
    for (const Finding& f : findings) list.push_back(FindingJson(f));
    return list;
}
