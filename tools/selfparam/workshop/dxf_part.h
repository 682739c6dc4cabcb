// One part as a DXF drawing for the router or the CNC saw: its outline in its own
// plane with the blank's lower-left corner at 0,0, arcs as true arcs; its banded
// stretches, its grain and its id on layers of their own.
#pragma once

#include <string>

#include "workshop/parts_list.h"

// The drawing: on layer OUTLINE one closed LWPOLYLINE (arcs as bulges from their
// contour's centre and radius); on layer EDGE one open LWPOLYLINE per banded
// stretch, its style attached as extended data of the application SELFPARAM
// ("edge", style); on layer GRAIN an arrow along x when the part has a grain; on
// layer LABEL the part's id, with its name and sizes beneath.
std::string PartDxf(const Part& part);

// Where a part's drawing goes below the output folder: "MATERIAL/THICKNESS/ID.dxf",
// the material made a safe folder name (SafeFileName).
std::string PartDxfPath(const Part& part);

// A name that stays one folder of the output: "/", "\", control characters and
// those Windows refuses become "_"; "", "." and ".." become "_" too; a leading
// dot or a trailing dot or blank gets a "_" before or after it.
std::string SafeFileName(const std::string& name);
