/*
 * Runs the point computation from its tabbed pages and ends it with F1. F1 takes over the page
 * entries, recalculates angles and distances, replaces their stored results, deletes the earlier
 * computed points and then computes the new ones. The sets model does the calculating; this
 * controller keeps the order of the steps and reports how many points were stored.
 */
#include "SOA_ComputePointsControllerC.h"

#include "ABLMap/MapDialogC.h"
#include "ABL/MessageC.h"
#include "GUI/BusyScopeC.h"
#include "GUI/InfoMessage.h"
#include "SOA_ComputePointsDialogC.h"
#include "SOA_Defs.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long TXT_Store = 127;
constexpr unsigned long TXT_Affix = 148;
constexpr unsigned long TXT_PointsStored = 213;
constexpr long MSG_EnterValue = 66;
} // namespace

ComputePointsControllerC::ComputePointsControllerC(SetsModelC* poSetsModel) { SetModel(poSetsModel); }

void ComputePointsControllerC::Setup()
{
    auto* poMapDialog = new ABL::MapDialogC(0L);
    poMapDialog->SetDialogNumber(PAGE_Map);
    if (!AddDialog(DLG_Tabbed, new ComputePointsDialogC(this, poMapDialog, GetSetsModel()), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Tabbed, new ComputePointsDialogC(this, poMapDialog, GetSetsModel()), true)");
    }
    MapViewControllerC::Setup();
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(APPL_TYPE, TXT_Store));
}

void ComputePointsControllerC::OnF1Pressed()
{
    SetsModelC* pSetsModel = GetSetsModel();
    auto* poDialog = dynamic_cast<ComputePointsDialogC*>(GetDialog(DLG_Tabbed));
    if (pSetsModel == nullptr || poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poDialog->StoreCtrls();
    // An empty affix stops here, before any result is replaced, and the pages stay open for the
    // entry.
    if (pSetsModel->GetPointIdAffix().IsEmpty())
    {
        ABL::MessageC(MSG_EnterValue, APPL_TYPE, StringC(APPL_TYPE, TXT_Affix)).Show();
        return;
    }
    unsigned short unStored = 0;
    {
        // The inner block ends the busy state before the message with the number of points is
        // shown.
        const GUI::BusyScopeC oGuard(1);
        pSetsModel->Calculate(CALC_Angle);
        if (!pSetsModel->ReplaceAngleResult())
        {
            // A failed step is reported, but the following steps still run.
            UTL_ASSERT_TEXT("pSetsModel->ReplaceAngleResult()");
        }
        pSetsModel->Calculate(CALC_Distance);
        if (!pSetsModel->ReplaceDistResult())
        {
            UTL_ASSERT_TEXT("pSetsModel->ReplaceDistResult()");
        }
        if (!pSetsModel->DeleteComputePointsResult())
        {
            UTL_ASSERT_TEXT("pSetsModel->DeleteComputePointsResult()");
        }
        unStored = pSetsModel->ComputePoints();
    }
    GUI::ShowInfoText(StringC::Format(StringC(APPL_TYPE, TXT_PointsStored).GetWStr(), static_cast<unsigned>(unStored)));
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace SOA
