// A job's parts as people and programs read them: the parts list as CSV and as
// JSON (with the edge banding totals), and the index of the DXF drawings.
#pragma once

#include <string>

#include "text/json_fields.h"
#include "workshop/parts_list.h"

// part,name,material,thickness,length,width,count,grain,shaped,edges,uses: edges
// as "STYLE LENGTH" and uses as "line 1 (LABEL) UNIT board 2 x 1", "; " between.
std::string PartsCsv(const PartsList& list);

// {"job", "instances", "parts": [{"part", "name", "material", "thickness",
// "length", "width", "count", "grain", "shaped", "edges", "uses"} (and "outline"
// for a shaped part)], "edging": [{"style", "stretches", "metres"}]}.
Json PartsJson(const PartsList& list);

// part,name,material,thickness,length,width,count,file: each part's drawing as
// PartDxfPath names it.
std::string DxfIndexCsv(const PartsList& list);

// "line 1 (sink) Base/Base board 2", "line 2 Base/Drawers door division 0 segment 1",
// "part 1 Plinth": where a use comes from, lines and parts counted from 1.
std::string UseText(const PartUse& use);
