/*
 * Takes the user's offset for the point to stake, labels the line to suit the active method, and
 * recomputes after each entry. For methods 1, 3 and 5 the sign of the offset is checked first; a
 * wrong side brings up a message but does not stop the recomputation, which only missing models
 * do.
 */
#include "CV_DefHosStkRefComboLine.h"

#include "CV_ConfigContainer.h"
#include "CV_GeneralRoutines.h"
#include "CV_MeasPageRoutines.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_Stake = 13;
constexpr unsigned long TOK_Check = 341;
constexpr unsigned long TOK_StakeLayer = 875;
constexpr unsigned long TOK_CheckLayer = 876;

// The layer methods 6 and 506 have their own labels; the others differ only by whether a check or
// a stake is active.
unsigned long LabelToken()
{
    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    switch (poContainer->GetActiveSetoutMethodId())
    {
    case 6: return TOK_StakeLayer;
    case 506: return TOK_CheckLayer;
    default: return poContainer->IsCheckSetoutActive() ? TOK_Check : TOK_Stake;
    }
}
} // namespace

// The label is chosen once, at construction, so a later change of method does not alter an
// existing line.
DefHosStkRefComboLineC::DefHosStkRefComboLineC() : DistanceInComboLineC(LabelToken(), MVI_DefHosPntStk, SCALE_Factor)
{
    if (!GetDistanceInputCtrl()->SetRangeStd(-RANGE, RANGE))
    {
        UTL_ASSERT_TEXT("GetDistanceInputCtrl()->SetRangeStd(-1000.0, 1000.0)");
    }
}

void DefHosStkRefComboLineC::OnModelItemChanged(long lItemId, long)
{
    if (lItemId == GetItemId())
    {
        UpdateFromModel();
    }
}

void DefHosStkRefComboLineC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_ValueEntered)
    {
        return;
    }
    DistanceInComboLineC::OnCtrlEvent(lEvent, lArgument);
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    if (lMethodId == 1 || lMethodId == 3 || lMethodId == 5)
    {
        const SetoutModelC* poModel = GetSetoutModel();
        // The offset is read back from the model after the base class has handled the entry.
        if (poModel == nullptr || !CheckStakeSide(poModel->GetDouble(MVI_DefHosPntStk)))
        {
            return;
        }
    }
    RecomputeActiveSetoutMethod();
}

bool DefHosStkRefComboLineC::CheckStakeSide(const KRT::ValueC& oOffset)
{
    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
    const SetoutModelC* poModel = poContainer->GetActiveSetoutModel();
    if (poObjWizModel == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // With side checking off, or without a valid offset, there is nothing to compare and the entry
    // passes.
    if (!poModel->GetBool(MVI_DefOffSidPnt) || !oOffset.IsValid())
    {
        return true;
    }
    const double dOffset = oOffset.GetDbl();
    const long lMethodId = poContainer->GetActiveSetoutMethodId();
    // Method 1 ignores the hinge line: negative offsets are pointed out, so -0.5 brings the
    // message while 0.0 and 0.5 do not.
    if (lMethodId == 1)
    {
        if (dOffset < 0.0)
        {
            ShowMessage(6624, 346, 2, 0);
        }
        return true;
    }
    // Otherwise the hinge line decides: with the left one an offset of 2.0 is pointed out and -2.0
    // is not, with the right one the reverse. Zero passes for both.
    const long lHingeLine = poObjWizModel->GetRefHingeLine();
    if (lHingeLine == ObjectWizardModelC::RHL_Left && dOffset > 0.0)
    {
        ShowMessage(6618, 333, 2, 1);
    }
    else if (lHingeLine == ObjectWizardModelC::RHL_Right && dOffset < 0.0)
    {
        ShowMessage(6619, 334, 2, 1);
    }
    return true;
}
} // namespace CV
