// The cutting figures' common step: one job through the optimizer, timed, its plan
// held against the checker (a plan that breaks a rule stops the bench, loudly).
#pragma once

#include <string>
#include <vector>

#include "workshop/cutting_model.h"
#include "workshop/guillotine_optimizer.h"

struct CheckedCutting {
    CuttingPlan plan;
    double seconds = 0;
};

CheckedCutting CutAndCheck(const std::string& name, const std::vector<CutPart>& parts,
                           const std::vector<StockSheet>& stock, const SawRules& saw,
                           const CuttingOptions& options);
