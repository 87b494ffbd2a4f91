#include "SOA_SetsNumberInputControllerC.h"

#include "GUI/BaseDialogC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/MessageDialogC.h"
#include "SOA_CalculationSelectionControllerC.h"
#include "SOA_ConfigControllerC.h"
#include "SOA_Defs.h"
#include "SOA_MeasuredSummaryControllerC.h"
#include "SOA_PointListModel.h"
#include "SOA_RemeasureControllerC.h"
#include "SOA_SetsModel.h"
#include "SOA_SetsNumberInputDialogC.h"
#include "SOA_SetsSurveyController.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long TXT_Continue = 7;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned short KEY_SHIFT_F2 = 7;
constexpr unsigned long TXT_FaceOneOnly = 76;
constexpr unsigned long M_SOA_WARN_5919_TOK = 85;
constexpr long KIND_Question = 2;
constexpr long KIND_Warning = 3;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr unsigned long RV_MeasSummary = 6;
constexpr unsigned long CALC_AllComplete = 1;
} // namespace

SetsNumberInputControllerC::SetsNumberInputControllerC(PointsListsModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetsNumberInputControllerC::SetModel(pModel)");
    }
}

PointsListsModelC* SetsNumberInputControllerC::GetPointsListsModel() const
{
    return dynamic_cast<PointsListsModelC*>(GetModel());
}

SetsModelC* SetsNumberInputControllerC::GetSetsModel() const
{
    const PointsListsModelC* poModel = GetPointsListsModel();
    return poModel == nullptr ? nullptr : poModel->GetSetsModel();
}

void SetsNumberInputControllerC::Setup()
{
    if (!AddDialog(DLG_SetNumberInput, new SetsNumberInputDialogC(GetPointsListsModel()), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_SetNumberInput, new SetsNumberInputDialogC(poModel), true)");
    }
    SetFunctionKey(0, GUI::TextKey(APPL_TYPE, TXT_Continue));
    SetFunctionKey(KEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
    Config();
    GUI::ControllerC::Setup();
}

ConfigControllerC* SetsNumberInputControllerC::Config()
{
    if (auto* poConfig = dynamic_cast<ConfigControllerC*>(GetController(CTL_Config)))
    {
        return poConfig;
    }
    auto* poConfig = new ConfigControllerC(GetSetsModel());
    if (!AddController(CTL_Config, poConfig, false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Config, new ConfigControllerC(this, pSetsModel), false)");
        return nullptr;
    }
    return poConfig;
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
    PointsListsModelC* poModel = GetPointsListsModel();
    SetsModelC* poSetsModel = GetSetsModel();
    auto* poPage = dynamic_cast<SetsNumberInputDialogC*>(GetDialog(DLG_SetNumberInput));
    if (poSetsModel == nullptr || poPage == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    if (poModel->GetPoints().empty())
    {
        GUI::MessageDialogC oQuestion;
        oQuestion.SetMessageId(KIND_Question, MSG_EmptyGroup);
        oQuestion.SetText(StringC(APPL_TYPE, M_SOA_WARN_5919_TOK));
        oQuestion.SetButtons(BUTTONS_YesNo);
        if (oQuestion.Run() == ANSWER_Yes)
        {
            Close(GUI::EC_KEY_ESC);
        }
        return;
    }
    if (!poModel->IsListTransferred() && !poModel->TransferToSetsModel())
    {
        return;
    }
    poPage->RefreshPointCount();
    poPage->StoreCtrls();
    ConfigControllerC* poConfig = Config();
    if (poConfig == nullptr || !poConfig->StoreConfigData())
    {
        UTL_ASSERT_TEXT("poConfigController->StoreConfigData()");
    }
    if (poSetsModel->GetMeasMethod() == MM_A1B1C1D1)
    {
        GUI::MessageDialogC oWarning;
        oWarning.SetMessageId(KIND_Warning, MSG_FaceOneOnly);
        oWarning.SetText(StringC(APPL_TYPE, TXT_FaceOneOnly));
        oWarning.Run();
    }
    Run(CTL_SetsSurvey);
}

void SetsNumberInputControllerC::Run(long lCtrlId)
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (GetController(lCtrlId) == nullptr)
    {
        GUI::ControllerC* poChild = nullptr;
        switch (lCtrlId)
        {
        case CTL_SetsSurvey: poChild = new SetsSurveyControllerC(poSetsModel); break;
        case CTL_MeasSummary: poChild = new MeasuredSummaryControllerC(poSetsModel); break;
        case CTL_Remeasure: poChild = new RemeasureControllerC(poSetsModel); break;
        default: poChild = new CalculationSelectionControllerC(poSetsModel); break;
        }
        if (!AddController(lCtrlId, poChild, false))
        {
            UTL_ASSERT_TEXT("AddController(lCtrlId, pController)");
            return;
        }
    }
    if (!SetActiveController(lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(lCtrlId, true)");
    }
}

void SetsNumberInputControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lCtrlId == CTL_Config)
    {
        // The configuration stays for the next use; the page shows what it changed.
        ShowPage();
        return;
    }
    RemoveController(lCtrlId);
    switch (lCtrlId)
    {
    case CTL_SetsSurvey:
        if (lExitCode != GUI::EC_KEY_CONT && lExitCode != GUI::EC_KEY_ESC)
        {
            return;
        }
        if (poSetsModel->GetRemeasureAllSets())
        {
            poSetsModel->RemeasureAllSets(false);
            if (lExitCode == GUI::EC_KEY_ESC)
            {
                RunCalculationOrRemeasure(*poSetsModel);
                return;
            }
        }
        else
        {
            DeleteIncompleteLastSet(*poSetsModel);
            if (lExitCode == GUI::EC_KEY_ESC)
            {
                ShowPage();
                return;
            }
        }
        RunSummary(*poSetsModel);
        return;
    case CTL_MeasSummary:
        lExitCode == GUI::EC_KEY_CONT ? RunCalculationOrRemeasure(*poSetsModel) : ShowPage();
        return;
    case CTL_Remeasure:
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            UTL_VERIFY(poSetsModel->RemeasureAllSets(true));
            Run(CTL_SetsSurvey);
        }
        else if (lExitCode == RemeasureControllerC::EC_Compute)
        {
            Run(CTL_CalcSelect);
        }
        else
        {
            lExitCode == GUI::EC_KEY_ESC ? RunSummary(*poSetsModel) : ShowPage();
        }
        return;
    case CTL_CalcSelect:
        lExitCode == GUI::EC_KEY_ESC ? RunSummary(*poSetsModel) : ShowPage();
        return;
    default:
        UTL_ASSERT_TEXT("!\"Unexpected controller id\"");
        return;
    }
}

void SetsNumberInputControllerC::DeleteIncompleteLastSet(SetsModelC& oSetsModel)
{
    if (oSetsModel.GetFirstIncompleteTarget() != 0 && !oSetsModel.Delete(LIST_Set, oSetsModel.GetSetCount(SK_All)))
    {
        UTL_ASSERT_TEXT("pSetsModel->Delete(LIST_Set, pSetsModel->GetSetCount())");
    }
}

void SetsNumberInputControllerC::RunSummary(SetsModelC& oSetsModel)
{
    oSetsModel.SetViewMode(RV_MeasSummary);
    Run(CTL_MeasSummary);
}

void SetsNumberInputControllerC::RunCalculationOrRemeasure(SetsModelC& oSetsModel)
{
    if (oSetsModel.AreAllSetCompleted())
    {
        oSetsModel.SetCalcMode(CALC_AllComplete);
        Run(CTL_CalcSelect);
        return;
    }
    Run(CTL_Remeasure);
}

void SetsNumberInputControllerC::ShowPage()
{
    if (!SetActiveDialog(DLG_SetNumberInput, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_SetNumberInput, true)");
        return;
    }
    GUI::ControllerC::OnControllerActivated();
    // The page stayed on while the children ran: the sets measured since set its range
    // and lock the method.
    GetDialog(DLG_SetNumberInput)->OnDialogActivated();
}
} // namespace SOA
