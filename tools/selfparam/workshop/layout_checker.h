// The one checker of cutting plans, shared by the tests and the bench: every rule of
// the panel saw and of the job that a plan breaks, in words.
#pragma once

#include <string>
#include <vector>

#include "workshop/cutting_model.h"

// The violations of `plan` against its job (empty: the plan keeps every rule): each
// part placed exactly `count` times, inside the trimmed sheet, apart from every
// other part by the kerf, its grain kept; no stock used more often than it has
// sheets; the cuts, made in their order, each running through exactly one piece
// from edge to edge, leaving exactly the parts and offcuts as pieces (every other
// piece is waste); offcuts at least the minimum both ways; the figures as the
// layouts give them. Lengths compare within 1e-6 mm.
std::vector<std::string> CheckCuttingPlan(const std::vector<CutPart>& parts,
                                          const std::vector<StockSheet>& stock, const SawRules& saw,
                                          const CuttingPlan& plan);
