/*
 * Runs the page for the number of sets and leads from it into the survey. The constructor passes
 * the follow-up controllers to the base class, and Setup adds the page and its keys. F1 takes the
 * group over as targets, stores the page and starts measuring; SHIFT F2 stores the page and opens
 * the configuration.
 */
#include "SOA_SetsNumberInputControllerC.h"

#include "GUI/FunctionKeyI.h"
#include "SOA_Defs.h"
#include "SOA_SetsModel.h"
#include "SOA_SetsNumberInputDialogC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long TXT_Continue = 7;
constexpr unsigned long K_CONF_TOK = 5116;
} // namespace

SetsNumberInputControllerC::SetsNumberInputControllerC(PointsListsModelC* poModel)
    : SeriesControllerC(poModel, {CTL_Config, CTL_SetsSurvey, CTL_MeasSummary, CTL_Remeasure, CTL_CalcSelect},
                        DLG_SetNumberInput)
{
}

void SetsNumberInputControllerC::Setup()
{
    if (!AddDialog(DLG_SetNumberInput, new SetsNumberInputDialogC(GetPointsListsModel()), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_SetNumberInput, new SetsNumberInputDialogC(poModel), true)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(APPL_TYPE, TXT_Continue));
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
    Config();
    GUI::ControllerC::Setup();
}

void SetsNumberInputControllerC::OnShiftF2Pressed()
{
    if (GUI::BaseDialogC* poPage = GetDialog(DLG_SetNumberInput))
    {
        poPage->StoreCtrls();
    }
    if (Config() != nullptr && !SetActiveController(CTL_Config, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Config, true)");
    }
}

void SetsNumberInputControllerC::OnF1Pressed()
{
    auto* poPage = dynamic_cast<SetsNumberInputDialogC*>(GetDialog(DLG_SetNumberInput));
    if (GetSetsModel() == nullptr || poPage == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    // A refused group leaves the page open with nothing stored. Afterwards the order counts:
    // RefreshPointCount needs the transferred list, and StoreCtrls must set the number of sets
    // before measuring starts.
    if (!CheckGroupHasPoints() || !HandOverTargets())
    {
        return;
    }
    poPage->RefreshPointCount();
    poPage->StoreCtrls();
    StoreConfigurationAndMeasure();
}
} // namespace SOA
