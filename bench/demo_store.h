// The demo library (examples/kitdat) as a store of the tool, packed once from its
// JSON source, for the workshop's figures.
#pragma once

#include "store/unit_store.h"

const UnitStore& DemoStore();
