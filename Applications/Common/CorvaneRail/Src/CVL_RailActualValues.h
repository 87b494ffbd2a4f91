#pragma once
#include "KRT/ValueC.h"

namespace CVL
{
class RailSetoutMethodI;
class RailSetoutModelC;

// What a measured position of a track or rule task gives the surveyor: where the chosen
// rail or the track centreline is, the point against it and against each rail, the way
// still to go, the lower rail, the design and measured cant and the cant line through
// both rail heads with the point along and across it.
class RailActualValuesC
{
public:
    RailActualValuesC(RailSetoutMethodI& oMethod, long lMethodId) : m_oMethod(oMethod), m_lMethodId(lMethodId) {}

    void Compute(RailSetoutModelC* poModel);

private:
    RailSetoutMethodI& m_oMethod;
    long m_lMethodId;
};
} // namespace CVL
