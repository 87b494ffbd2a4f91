#pragma once
#include "Common/StringC.h"

namespace ABL
{
// The point ids of a series of points: a start id stepped by an increment, the trailing number
// growing as IdGeneratorC::Increment lets it ("A009" by 1 -> "A010", "X" by 2 -> "X2"). No id
// it gives is longer than a job's point id may be.
class PointIdIncrementC
{
public:
    static constexpr size_t MAX_ID_LENGTH = 16;

    // False, the id kept, for an empty id or one longer than a point id may be.
    bool SetID(const StringC& strId);
    // False, the increment kept, for an increment below 1.
    bool SetIncrement(long lIncrement);
    // On to the next id; false, the id kept, when that would be too long.
    bool Inc();

    const StringC& GetID() const { return m_strId; }
    long GetIncrement() const { return m_lIncrement; }
    // The ids it can still give, the current one included; 0 without an id.
    unsigned long long GetCapacity() const;

private:
    StringC m_strId;
    long m_lIncrement = 1;
};
} // namespace ABL
