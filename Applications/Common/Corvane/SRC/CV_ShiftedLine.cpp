/*
 * Works out the design shift at a chainage from the settings of the selected task. GetShift first
 * settles the cases without a calculation, then turns the place and both range ends into distances
 * along the selected layer's centreline. A profile built on those distances goes either to the
 * rule for places outside the range or to the formula of its transition type. A false result means
 * that there is no shift value, which differs from a shift of 0.0.
 */
#include "CV_ShiftedLine.h"

#include "CV_ConfigContainer.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_ShiftProfile.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// The range comes from the caller and not from the model, because GetShift passes distances while
// the model keeps chainages.
ShiftProfileC GetTaskProfile(const ObjectWizardModelC& oModel, bool bHorizontal, const KRT::ChainageC& oBegin,
                             const KRT::ChainageC& oEnd)
{
    ShiftProfileC oProfile;
    oProfile.m_nProfileType = static_cast<int>(bHorizontal ? oModel.GetShiftHorz() : oModel.GetShiftVert());
    oProfile.m_nBeforeAfterMode = static_cast<int>(bHorizontal ? oModel.GetBeforeAfterHoriz() : oModel.GetBeforeAfterVert());
    oProfile.m_oBeginChainage = oBegin;
    oProfile.m_oEndChainage = oEnd;
    oProfile.m_dBeginShift = bHorizontal ? oModel.GetShiftBeginHoriz() : oModel.GetShiftBeginVert();
    oProfile.m_dEndShift = bHorizontal ? oModel.GetShiftEndHoriz() : oModel.GetShiftEndVert();
    return oProfile;
}

// The distances along the selected layer's centreline of the three chainages.
bool GetDistances(const ObjectWizardModelC& oModel, const KRT::ChainageC* apoChainages[3], double adDistances[3])
{
    // The smart pointer has to outlive poLayer, which is a plain pointer into the same layer.
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oModel.GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    if (poLayer != nullptr)
    {
        poLayer->GetCentrelineStringline(spCentreline);
    }
    if (!spCentreline)
    {
        return false;
    }
    for (int i = 0; i < 3; ++i)
    {
        KRT::ValueC oDistance;
        // One chainage that cannot be placed on the centreline fails the whole call; the entries
        // before it are already filled, so the array is of use only after true.
        if (!spCentreline->GetDistance(*apoChainages[i], oDistance) || !oDistance.IsValid())
        {
            return false;
        }
        adDistances[i] = oDistance.GetDbl();
    }
    return true;
}

// Before or after the range, by the profile's rule; false for no shift there.
bool GetOutsideShift(const ShiftProfileC& oProfile, bool bBefore, KRT::ValueC& oShift)
{
    switch (oProfile.m_nBeforeAfterMode)
    {
    // No shift exists here, so the caller gets false and an invalid value, unlike BEAF_Step, which
    // gives a valid 0.0.
    case ObjectWizardModelC::BEAF_None: return false;
    case ObjectWizardModelC::BEAF_Parallel:
        // With a begin shift of 0.2 and an end shift of 0.5, a place before the range gets 0.2 and
        // one after it 0.5. A constant profile uses only its begin shift, so it gets 0.2 on both
        // sides.
        oShift = bBefore || oProfile.m_nProfileType == ObjectWizardModelC::SHIFT_Constant ? oProfile.m_dBeginShift
                                                                                        : oProfile.m_dEndShift;
        return true;
    case ObjectWizardModelC::BEAF_Step: oShift = 0.0; return true;
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}

bool GetInsideShift(const KRT::ChainageC& oChainage, const ShiftProfileC& oProfile, KRT::ValueC& oShift)
{
    switch (oProfile.m_nProfileType)
    {
    // For a range from 100 to 200 with shifts 0.0 and 0.4, the place 125 gets 0.1 from the linear
    // formula and 0.0625 from the parabolic one.
    case ObjectWizardModelC::SHIFT_Linear: ComputeLinearShift(oChainage, oProfile, oShift); break;
    // Needs no range length, so it still gives a value where begin and end coincide.
    case ObjectWizardModelC::SHIFT_Constant: oShift = oProfile.m_dBeginShift; break;
    case ObjectWizardModelC::SHIFT_Parabolic: ComputeParabolicShift(oChainage, oProfile, oShift); break;
    case ObjectWizardModelC::SHIFT_ReverseCurve: ComputeReverseCurveShift(oChainage, oProfile, oShift); break;
    default: UTL_ASSERT_TEXT("false"); return false;
    }
    // The formulas leave the value invalid for a range without length, and this turns that into
    // false.
    return oShift.IsValid();
}
} // namespace

bool ShiftedLineC::GetShift(const KRT::ChainageC& oChainage, const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd,
                            KRT::ValueC& oShift, bool bHorizontal) const
{
    // Cleared first, so that an early false return does not leave the caller a value from a
    // previous call.
    oShift.SetInvalid();
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Tested before any distance is needed, so a task without a shift succeeds even if it has no
    // centreline.
    if (!(bHorizontal ? poModel->GetApplyShiftHoriz() : poModel->GetApplyShiftVert()))
    {
        oShift = 0.0;
        return true;
    }
    // The order place, begin, end is relied on below: index 0 is the place, 1 and 2 are the range
    // ends.
    const KRT::ChainageC* apoChainages[3] = {&oChainage, &oBegin, &oEnd};
    double adDistances[3] = {};
    if (!GetDistances(*poModel, apoChainages, adDistances))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The transition runs along the road itself: a station equation inside the range
    // gives one place two chainages, and the shift must not jump there.
    const ShiftProfileC oProfile =
        GetTaskProfile(*poModel, bHorizontal, KRT::ChainageC(adDistances[1]), KRT::ChainageC(adDistances[2]));
    const double dX = adDistances[0];
    // Both ends count as inside the range. If begin lies beyond end, no place passes both tests
    // and the outside rule answers throughout.
    if (dX < adDistances[1] || dX > adDistances[2])
    {
        return GetOutsideShift(oProfile, dX < adDistances[1], oShift);
    }
    return GetInsideShift(KRT::ChainageC(dX), oProfile, oShift);
}
} // namespace CV
