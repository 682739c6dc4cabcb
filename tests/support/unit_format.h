// Test support: sets the display unit format while it lives and puts the old one back.
#pragma once

#include "frame/host/yx_unit.h"

class ScopedUnitFormat {
public:
    explicit ScopedUnitFormat(int format) : m_previous(YxUnit::getUnitFormat()) {
        YxUnit::setUnitFormat(format);
    }
    ~ScopedUnitFormat() { YxUnit::setUnitFormat(m_previous); }
    ScopedUnitFormat(const ScopedUnitFormat&) = delete;
    ScopedUnitFormat& operator=(const ScopedUnitFormat&) = delete;

private:
    int m_previous;
};
