#pragma once
#include "KRT/ValueC.h"

namespace CV
{
class RoadStringlineC;
}
namespace GMP
{
class LineC;
}

namespace CVL
{
class RailConfigModelC;
class RailLayerC;
class RailSetoutMethodI;
class RailSetoutModelC;
class TaskObjectWizardModelC;

// The point to stake at the defined chainage of a track or rule task: the chosen rail or
// the track centreline across the track's normal, moved by the defined offsets and the
// design shifts, by the pendulum and, for the gauge device, to its reflector; with the
// design cant and the pendulum's values.
class RailDesignPointC
{
public:
    // Results of Compute, as the set-out methods answer a changed chainage.
    static constexpr long RESULT_Ok = 0;
    static constexpr long RESULT_NoPoint = 2;
    static constexpr long RESULT_OffTrack = 3;
    static constexpr long RESULT_RailMissed = 6;
    static constexpr long RESULT_MissingObject = 11;

    // The objects of the active task; the method tells the track's events.
    RailDesignPointC(RailSetoutMethodI& oMethod, long lMethodId);

    long Compute(bool bReset);

    // The pendulum's sideways displacement and angle for a length A over the base B whose
    // ends lie at the heights C (left) and D (right); false, both invalid, without a
    // length, a base, both heights or a slope the base can have.
    static bool ComputePendulumValues(const KRT::ValueC& oA, const KRT::ValueC& oB, const KRT::ValueC& oC,
                                      const KRT::ValueC& oD, KRT::ValueC& oDisplacement, KRT::ValueC& oAngle);
    // The angle whose sine is the rise over the base; invalid for a zero base or a rise
    // the base cannot have.
    static KRT::ValueC SlopeAngle(const KRT::ValueC& oRise, const KRT::ValueC& oBase);
    // Where the rail's stringline crosses the normal: its offset, and its height where its
    // profile reaches; false where the normal misses it.
    static bool CrossRail(CV::RoadStringlineC& oRail, const GMP::LineC& oNormal, KRT::ValueC& oOffset, KRT::ValueC& oHeight);

private:
    struct InputS;
    long ComputeWith(InputS& oIn, bool bReset);
    long ComputeOnRails(InputS& oIn);
    long ComputeOnCentreline(InputS& oIn);
    // The design cant into its item and its angle; for the gauge device the reflector's
    // place across. False where the device needs an angle the cant cannot give.
    bool ApplyCant(InputS& oIn, const KRT::ValueC& oCant);
    KRT::ValueC BaseHeight(const InputS& oIn) const;
    // The correction of the gauge device's reflector: the sign by its side.
    bool IsReflectorOutward(const InputS& oIn) const;

    RailSetoutMethodI& m_oMethod;
    long m_lMethodId;
};
} // namespace CVL
