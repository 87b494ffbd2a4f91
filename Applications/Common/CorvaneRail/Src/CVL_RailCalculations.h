#pragma once
#include "GMP/Point3DC.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

namespace CVL
{
// Chainage computations between the chainage centreline and the track of the selected
// rail layer. Holds nothing: made for one question.
class RailCalculationsC
{
public:
    static constexpr long RESULT_Ok = 0;
    static constexpr long RESULT_OffTrack = 151;

    virtual ~RailCalculationsC() = default;

    // The chainage on the chainage centreline of the point's foot on it; RESULT_OffTrack,
    // the chainage unchanged, when the foot is not on the line.
    long ComputeChainage(const GMP::Point3DC& oPoint, KRT::ChainageC& oChainage) const;
    // Steps the chainage by the increment to the next chainage of the increment grid on the
    // chainage centreline, stopping at the tangent points of the track the road
    // configuration asks for, each offered to the surveyor, who may pass it. False when no
    // step is possible (at an end, or where the track gives no values).
    bool ComputeNextChainage(KRT::ChainageC& oChainage, const KRT::ValueC& oIncrement) const;
};
} // namespace CVL
