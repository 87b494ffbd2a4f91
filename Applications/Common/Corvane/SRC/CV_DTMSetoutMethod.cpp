/*
 * Computes the live values of a check against a terrain model. The constructor installs the info
 * page, the extras menu and the DTM model, and ComputeActualValues does the work on each run. It
 * reads the measured position and height from the setout model, asks the task's selected DTM for
 * the surface there, and writes the results back to the same model. The only state kept between
 * runs is the outside-DTM flag in that model.
 */
#include "CV_DTMSetoutMethod.h"

#include "CV_ConfigContainer.h"
#include "CV_DtmModel.h"
#include "CV_ExtraMenuConfig.h"
#include "CV_GeneralRoutines.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadInfoPageConfig.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long CV_OK = 0;
constexpr long MSG_OUTSIDE_DTM = 6606;
constexpr unsigned long TOK_OUTSIDE_DTM = 275;
constexpr long BUTTONS_OK = 2;
}

CheckDTMSetoutMethodC::CheckDTMSetoutMethodC()
{
    SetInfoPageConfig(new CheckDTMInfoPageConfigC());
    SetExtrasMenuConfig(new CheckDTMExtraMenuConfigC());
    if (!SetModel(new DtmModelC()))
    {
        UTL_ASSERT_TEXT("CheckDTMSetoutMethodC::SetModel(new DtmModelC())");
    }
}

long CheckDTMSetoutMethodC::OnChainageChanged(bool)
{
    return CV_OK;
}

void CheckDTMSetoutMethodC::ComputeActualValues()
{
    SetoutModelC* poModel = GetSetoutModel();
    const ObjectWizardModelC* poTask = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr || poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetoutModelC& oModel = *poModel;
    const KRT::ValueC oH = oModel.GetDouble(MVI_ActHgt);
    KRT::DtmHeightResultC oResult;
    // The return value only tells whether the position lies on the DTM; the results below are
    // written in both cases.
    const bool bOnDtm = ComputeDtmHeight(oModel.GetPoint(MVI_ActPnt), oResult, poTask->GetSelectedDTMIndex());
    KRT::ValueC oDtmHeight = oResult.GetHeight();
    // The task's vertical shift at its beginning, the same at every chainage.
    if (poTask->GetApplyShiftVert())
    {
        // The shift goes in before oDtmHeight is stored or used as the design height, so both
        // carry it.
        oDtmHeight += poTask->GetShiftBeginVert();
    }
    oModel.SetDouble(MVI_ActHgtDtm, oDtmHeight);
    oModel.SetDouble(MVI_ActDirFlwDtm, oResult.GetFlowDirection());
    oModel.SetDouble(MVI_ActRatFlwDtm, oResult.GetFlowRatio());
    const GMP::Point3DC oPosition = oModel.GetPoint(MVI_ActPnt);
    // The design position is the measured position itself, so the check has no horizontal offset;
    // an empty point clears both coordinates.
    oModel.SetDouble(MVI_DesEst, oPosition.IsEmpty() ? KRT::ValueC() : KRT::ValueC(oPosition.GetX()));
    oModel.SetDouble(MVI_DesNor, oPosition.IsEmpty() ? KRT::ValueC() : KRT::ValueC(oPosition.GetY()));
    // A height entered by the user replaces the DTM height as the design height, without the
    // vertical shift.
    oModel.SetDouble(MVI_DesHgt, oModel.GetBool(MVI_ApplyDefHgt) ? oModel.GetDouble(MVI_DefHgtUsr) : oDtmHeight);
    const KRT::ValueC oDesign = oModel.GetDouble(MVI_DesHgt);
    const KRT::ValueC oDefV = oModel.GetDouble(MVI_DefVosPntStk);
    // The two differences are opposite in sign: with a measured height of 105, an offset of 2 and
    // a design height of 100, this one is 3 and the next is -3.
    oModel.SetDouble(MVI_ActVosPntDtm, (oH - oDefV) - oDesign);
    oModel.SetDouble(MVI_DelVosPntStk, (oDesign + oDefV) - oH);
    // Told once for each stretch of positions outside the DTM.
    if (!bOnDtm && !oModel.IsOutsideDtmWarned())
    {
        ShowMessage(MSG_OUTSIDE_DTM, TOK_OUTSIDE_DTM, BUTTONS_OK, 0);
    }
    // Returning to the DTM clears the flag, so the next step outside shows the message again.
    oModel.SetOutsideDtmWarned(!bOnDtm);
}

void CheckDTMSetoutMethodC::UpdatePlotData()
{
}
} // namespace CV
