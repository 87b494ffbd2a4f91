#pragma once
#include "CVN_TunnelCalc.h"
#include "CV_SetoutMethod.h"

namespace CV
{
class CrossSectionC;
}
#include "GMP/Point3DC.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

namespace CVN
{
// The family of the tunnel set-out methods (face and profile stake-out, profile check and
// scan): the road's centreline values turned into tunnel values. At the design chainage the
// design point lies on the tunnel profile as the stake definition puts it (a distance along
// the profile, an element and a percentage, or a distance from the top, each with an offset
// from the profile), or on the jumbo's line for a face staked by its drilling pattern. A
// profile in the plane perpendicular to the inclined centreline (profile type 1) moves the
// point along the centreline and converts its height. The order of the virtual operations
// is an interface between libraries: those after the road's are the family's own.
class TunnelSetoutMethodI : public CV::SetoutMethodI
{
public:
    // Results of the design computation besides the profile codes.
    enum ResultE : long
    {
        RC_Ok = 0,
        RC_NoDesignPosition = 2,
        RC_NoDirection = 112
    };

    TunnelSetoutMethodI();
    ~TunnelSetoutMethodI() override;

    // The design point at the design chainage (item 45): 0, 2 where the chainage has no
    // position or design shift, 112 without a usable direction there.
    long OnChainageChanged(bool bReset) override;
    // The centreline projection of the measured position taken over into the tunnel items:
    // its chainage and height, for a perpendicular profile also the actual chainage.
    void CheckProjectionResult(const GMP::RefCountPtrC<KRT::Project3DResultC>& spResult) override;
    // The measured position against the design relative to the centreline, then against the
    // tunnel profile.
    void ComputeActualValues() override;
    // The position's cross section as the measuring maps draw it: the profile shifted by the
    // design shift, the measured point's element marked and the line to its foot point.
    void UpdatePlotData() override;
    bool IsStringlineMethod() const override { return true; }

    // The defined offsets 184 and 185 from the stake definition on the design section; the
    // profile code (0 for success), told to the surveyor and corrected where it can be.
    virtual long ComputeDefinedOffsets(KRT::ChainageC oChainage, const TunnelCalcC::SectionPtrT& spSection);
    // Tells the surveyor about a profile code and puts the offending definition item back in
    // range; 1 for code 0, else 0.
    virtual long ReportProfileError(long lCode, const TunnelCalcC::SectionPtrT& spSection);

    // The task's tunnel shift: constant along the tunnel, 0 while it is off.
    double GetTunnelShift(const KRT::ChainageC& oChainage) const;
    // How far along the centreline a point h above it in the perpendicular profile lies
    // from the profile's chainage; false (invalid) without a shift.
    bool ComputeChainageShift(const KRT::ChainageC& oChainage, const KRT::ValueC& oHeight, KRT::ValueC& oShift) const;
    // The vertical height difference of a perpendicular one at the chainage.
    bool ConvertHgtDiffPerpToHgtDiffVertical(const KRT::ChainageC& oChainage, const KRT::ValueC& oHeight,
                                             KRT::ValueC& oVertical) const;
    // The point of the jumbo's line as far from the defined point as the measured point is.
    bool ComputeJumboDesignPoint(GMP::Point3DC& oPoint) const;

    // The measured position against the tunnel profile: element, percentage, distance along
    // the profile and from the top, profile offset and rotated offsets; the profile code, 0
    // also when there is nothing to compute, 112 without a layer or for an unknown profile type.
    virtual long ComputeProfileValues();

    // Whether the next profile error of a measured position is told.
    bool IsProfileErrorReported() const { return m_bReportProfileError; }

protected:
    // Whether the plot draws the line from the measured point to its foot on the profile: a
    // point staked on the face lies off the lining by design.
    virtual bool DrawsLineToProfile() const { return true; }
    // The centreline of the task's selected tunnel layer; false without either.
    static bool FetchTunnelAxis(GMP::RefCountPtrC<KRT::StringlineC>& spAxis);

private:
    // Marks the element in the plot and unmarks the one marked before; on the shifted copy
    // of the profile while a design shift is on.
    void MarkElement(CV::CrossSectionC& oSection, long lElement, bool bShifted);

    bool m_bReportProfileError = true;
    // The element marked in the plot, 1 the first; 0 none yet.
    long m_lMarkedElement = 0;
};
} // namespace CVN
