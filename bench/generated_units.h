// Units made for the benchmarks: one to place (30 boards, each with a 10-point
// outline holding two arcs, over a unit outline of the same kind), and a library
// of many plainer units for loading and saving.
#pragma once

#include <string>

#include "library/param_unit_lib.h"
#include "units/param_unit.h"

// W 600, D 560, H 720, T 18 and four more parameters, two of them relative; boards
// of every coordinate-system kind, each with two dimension conditions.
CabinetSelfDefParamUnit PlacementUnit(int boards = 30);

// What a plug-in does to place a unit: the values in, the relative parameters,
// the outlines and edge lines, and for every board its sizes, coordinate system,
// outline and dimension check. Gives a checksum of the numbers it got.
double PlaceUnit(CabinetSelfDefParamUnit& unit, double width, double depth, double height);

// `count` units of about `boards` boards each (sizes, placement, a 4-point outline
// and a dimension condition per board), named "Unit 00001" and so on.
CabinetSelfDefParamUnitLib GeneratedLibrary(int count, int boards);
