/*
 * Starts a series of sets by a timer: Setup loads the configuration, proposes the times and opens
 * the timer page, and F1 turns the page's entries into a number of sets and begins measuring. The
 * entries travel through the configuration model, which the page fills and then checks. The steps
 * of F1 build on each other, and the first one that fails ends it before measuring starts.
 */
#include "SOA_DefMonitTimerControllerC.h"

#include "GUI/FunctionKeyI.h"
#include "SOA_ConfigModel.h"
#include "SOA_DefMonitTimerDialogC.h"
#include "SOA_Defs.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long TXT_Continue = 7;
} // namespace

DefMonitTimerControllerC::DefMonitTimerControllerC(PointsListsModelC* poModel)
    : SeriesControllerC(poModel, {CTL_Config, CTL_SetsSurvey, CTL_MeasSummary, CTL_Remeasure, CTL_CalcSelect},
                        DLG_DefMonitTimer)
{
}

void DefMonitTimerControllerC::Setup()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || poSetsModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The configuration is loaded before the proposal replaces its stored times.
    Config();
    poSetsModel->GetConfigModel()->SetTimerDefaults();
    if (!AddDialog(DLG_DefMonitTimer, new DefMonitTimerDialogC(GetPointsListsModel()), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_DefMonitTimer, new DefMonitTimerDialogC(poModel), true)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(APPL_TYPE, TXT_Continue));
    GUI::ControllerC::Setup();
}

void DefMonitTimerControllerC::OnF1Pressed()
{
    SetsModelC* poSetsModel = GetSetsModel();
    auto* poPage = dynamic_cast<DefMonitTimerDialogC*>(GetDialog(DLG_DefMonitTimer));
    if (poSetsModel == nullptr || poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Must come before ValidateTimer, which checks the configuration model and not the input
    // lines.
    poPage->StoreCtrls();
    long lFocusLine = 0;
    unsigned short unSets = 0;
    if (poPage->ValidateTimer(lFocusLine, unSets) != DefMonitTimerDialogC::VT_Accepted)
    {
        UTL_VERIFY(poPage->SetFocus(lFocusLine));
        return;
    }
    // The targets are handed over only when the group has points, as the second call is skipped
    // otherwise.
    if (!CheckGroupHasPoints() || !HandOverTargets())
    {
        return;
    }
    // Read after the validation, which may have switched the timer off. In that case unSets was
    // not filled, and the goal is one set more than exist: with 3 sets it is 4. With the timer on,
    // unSets already includes the existing sets.
    const unsigned short unToMeasure =
        poSetsModel->GetTimerMonitor() ? unSets : static_cast<unsigned short>(poSetsModel->GetSetCount(SK_All) + 1);
    if (!poSetsModel->SetSetsToMeasure(unToMeasure))
    {
        UTL_ASSERT_TEXT("poSetsModel->SetSetsToMeasure( unSets )");
        return;
    }
    StoreConfigurationAndMeasure();
}
} // namespace SOA
