/*
 * Sets up the four manual-slope methods and draws their batter in the cross-section plot. The
 * common base supplies a slope model and adds one edge from the hinge to the plot point. The
 * derived constructors choose the info page and the extras menu; the two stake methods share one
 * menu class and the two check methods another.
 */
#include "CV_ManualSlopeSetoutMethod.h"

#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ExtraMenuConfig.h"
#include "CV_RoadInfoPageConfig.h"
#include "CV_SetoutValueItems.h"
#include "CV_SetoutModel.h"
#include "CV_SlopeModel.h"
#include "UTL/Report.h"

namespace CV
{
ManualSlopeSetoutMethodC::ManualSlopeSetoutMethodC()
{
    // The qualified name makes plain that this class's version runs; a virtual call in a
    // constructor would not reach a derived override.
    ManualSlopeSetoutMethodC::Reset();
}

void ManualSlopeSetoutMethodC::Reset()
{
    // An existing model is kept, so repeated resets do not replace it.
    if (GetModel() == nullptr && !SetModel(new SlopeModelC()))
    {
        UTL_ASSERT_TEXT("ManualSlopeSetoutMethodC::SetModel(new SlopeModelC())");
    }
}

void ManualSlopeSetoutMethodC::UpdatePlotData()
{
    RoadSetoutMethodI::UpdatePlotData();
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetPlotSection();
    if (!spSection)
    {
        return;
    }
    const SetoutModelC& oModel = *GetSetoutModel();
    // A single invalid value among these six leaves the plot without the batter edge.
    const bool bDrawn = m_oHingeOffset.IsValid() && m_oHingeHeight.IsValid() && m_oPlotOffset.IsValid() &&
                        m_oPlotHeight.IsValid() && oModel.GetDouble(MVI_ActHosPntCtl).IsValid() &&
                        oModel.GetDouble(MVI_ActHgt).IsValid();
    if (bDrawn)
    {
        AddBatterEdge(*spSection, m_oHingeOffset, m_oHingeHeight, m_oPlotOffset, m_oPlotHeight);
    }
}
StakeManualSlopeSetoutMethodC::StakeManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeManualSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new StakeSlopeExtraMenuConfigC());
}

CheckManualSlopeSetoutMethodC::CheckManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckManualSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new CheckSlopeExtraMenuConfigC());
}

StakeIndivManualSlopeSetoutMethodC::StakeIndivManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeIndivManualSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new StakeSlopeExtraMenuConfigC());
}

CheckIndivManualSlopeSetoutMethodC::CheckIndivManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckIndivManualSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new CheckSlopeExtraMenuConfigC());
}
} // namespace CV
