#pragma once
#include "CVN_TunnelSetoutMethod.h"

namespace CVN
{
// Method 51, the face stake-out: the holes of the drilling pattern on the tunnel face, and
// the jumbo's guidance to them. A distance measured after the jumbo check was asked for
// checks the jumbo: against its length when the holes are drilled parallel to the
// alignment, or by the angles from the boom toward the hole being staked.
class StakeFaceMethodC : public TunnelSetoutMethodI
{
public:
    StakeFaceMethodC();

    // The jumbo check (once per request and measured distance), then the profile values.
    long ComputeProfileValues() override;
    // The jumbo's guidance angles α (339) and β (340) by the guidance type, shown when asked;
    // false, nothing written or shown, where a value they need cannot be had. A type that
    // is neither computes nothing and still shows what the items hold.
    virtual bool CalcGuidanceJumboValues(bool bShowMessage, short nGuidanceType);

    // The face lies at the chainage of the station's projection onto the task's centreline
    // (item 338); without a projection it has none.
    void UpdateFaceChainage();
    // The point being staked and the two angles, for the jumbo's operator (7020).
    void ShowJumboGuidance();
    // The instrument's circle reading along A to B and the zenith angle of the line (level
    // where a height is missing); false, both without value, without both plan positions.
    static bool ComputeDirectionAngles(const GMP::Point3DC& oA, const GMP::Point3DC& oB, KRT::ValueC& oHz,
                                       KRT::ValueC& oZenith);

protected:
    bool DrawsLineToProfile() const override { return false; }

private:
    void CheckJumbo();
    bool ComputeParallelAngles(double dStation, double dFace, KRT::ValueC& oAlpha, KRT::ValueC& oBeta);
    bool ComputePatternAngles(double dStation, double dFace, KRT::ValueC& oAlpha, KRT::ValueC& oBeta);
};
} // namespace CVN
