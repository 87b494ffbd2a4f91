#pragma once
#include <cstdint>

namespace REP::TPS
{
// The corners of a scan area as the surveyor aims at them: two make a rectangle, more a
// polygon closed from the last back to the first.
class AreaManagerC
{
public:
    virtual ~AreaManagerC() = default;
    virtual void Clear() = 0;
    virtual void RemoveLastPoint() = 0;
    virtual uint16_t GetPointCount() const = 0;
};
} // namespace REP::TPS
