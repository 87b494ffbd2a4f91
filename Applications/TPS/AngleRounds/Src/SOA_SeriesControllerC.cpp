/*
 * Carries a series from the stored configuration through survey, summary and remeasure or
 * calculation choice. Run makes a child when none has its id and activates it; when a child
 * closes, OnActiveControllerClosed picks the next step from its id and exit code. The children get
 * the same sets model, fetched anew through the points list model at each use, so what one child
 * changes there the next one finds.
 */
#include "SOA_SeriesControllerC.h"

#include "GUI/BaseDialogC.h"
#include "GUI/MessageDialogC.h"
#include "SOA_CalculationSelectionControllerC.h"
#include "SOA_ConfigControllerC.h"
#include "SOA_Defs.h"
#include "SOA_MeasuredSummaryControllerC.h"
#include "SOA_PointListModel.h"
#include "SOA_RemeasureControllerC.h"
#include "SOA_SetsModel.h"
#include "SOA_SetsSurveyController.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long TXT_FaceOneOnly = 76;
constexpr unsigned long M_SOA_WARN_5919_TOK = 85;
constexpr long KIND_Question = 2;
constexpr long KIND_Warning = 3;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr unsigned long RV_MeasSummary = 6;
constexpr unsigned long CALC_AllComplete = 1;
} // namespace

SeriesControllerC::SeriesControllerC(PointsListsModelC* poModel, const ChildIdsS& oIds, long lPageId)
    : m_oIds(oIds), m_lPageId(lPageId)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
}

PointsListsModelC* SeriesControllerC::GetPointsListsModel() const
{
    // The cast gives null when no model is set or it is of another type, and GetSetsModel passes
    // that null on.
    return dynamic_cast<PointsListsModelC*>(GetModel());
}

SetsModelC* SeriesControllerC::GetSetsModel() const
{
    const PointsListsModelC* poModel = GetPointsListsModel();
    return poModel == nullptr ? nullptr : poModel->GetSetsModel();
}

ConfigControllerC* SeriesControllerC::Config()
{
    if (auto* poConfig = dynamic_cast<ConfigControllerC*>(GetController(m_oIds.lConfig)))
    {
        return poConfig;
    }
    auto* poConfig = new ConfigControllerC(GetSetsModel());
    if (!AddController(m_oIds.lConfig, poConfig, false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Config, new ConfigControllerC(this, pSetsModel), false)");
        return nullptr;
    }
    return poConfig;
}

bool SeriesControllerC::CheckGroupHasPoints()
{
    if (!GetPointsListsModel()->GetPoints().empty())
    {
        return true;
    }
    GUI::MessageDialogC oQuestion;
    oQuestion.SetMessageId(KIND_Question, MSG_EmptyGroup);
    oQuestion.SetText(StringC(APPL_TYPE, M_SOA_WARN_5919_TOK));
    oQuestion.SetButtons(BUTTONS_YesNo);
    if (oQuestion.Run() == ANSWER_Yes)
    {
        // A yes closes the driver with the escape code. The method returns false after a no as
        // well, so the caller stops in both cases.
        Close(GUI::EC_KEY_ESC);
    }
    return false;
}

bool SeriesControllerC::HandOverTargets()
{
    PointsListsModelC* poModel = GetPointsListsModel();
    // The transfer is skipped when the list is already marked as transferred, so a repeated call
    // returns true without handing the points over again.
    return poModel->IsListTransferred() || poModel->TransferToSetsModel();
}

void SeriesControllerC::StoreConfigurationAndMeasure()
{
    ConfigControllerC* poConfig = Config();
    if (poConfig == nullptr || !poConfig->StoreConfigData())
    {
        UTL_ASSERT_TEXT("poConfigController->StoreConfigData()");
    }
    // Read after the configuration is stored, so that the test sees whatever the storing set in
    // the model.
    if (GetSetsModel()->GetMeasMethod() == MM_A1B1C1D1)
    {
        GUI::MessageDialogC oWarning;
        oWarning.SetMessageId(KIND_Warning, MSG_FaceOneOnly);
        oWarning.SetText(StringC(APPL_TYPE, TXT_FaceOneOnly));
        oWarning.Run();
    }
    Run(m_oIds.lSurvey);
}

void SeriesControllerC::Run(long lCtrlId)
{
    SetsModelC* poSetsModel = GetSetsModel();
    // A child still held under the id is used again. As closed children are removed, a second
    // survey in the same series gets a new controller.
    if (GetController(lCtrlId) == nullptr)
    {
        GUI::ControllerC* poChild = nullptr;
        if (lCtrlId == m_oIds.lSurvey)
        {
            poChild = new SetsSurveyControllerC(poSetsModel);
        }
        else if (lCtrlId == m_oIds.lSummary)
        {
            poChild = new MeasuredSummaryControllerC(poSetsModel);
        }
        else if (lCtrlId == m_oIds.lRemeasure)
        {
            poChild = new RemeasureControllerC(poSetsModel);
        }
        else
        {
            // Every id but the three above ends here; the one such call in this class passes
            // lCalcSelect.
            poChild = new CalculationSelectionControllerC(poSetsModel);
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

void SeriesControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lCtrlId == m_oIds.lConfig)
    {
        // The configuration stays for the next use; the page shows what it changed.
        ShowPage();
        return;
    }
    // Removed before the next step is chosen, because Run would otherwise reactivate the closed
    // child instead of making a new one.
    RemoveController(lCtrlId);
    if (lCtrlId == m_oIds.lSurvey)
    {
        if (lExitCode != GUI::EC_KEY_CONT && lExitCode != GUI::EC_KEY_ESC)
        {
            return;
        }
        // A remeasuring round ends here with either key. It is switched off first, and the last
        // set is not checked for deletion as it is after a normal survey.
        if (poSetsModel->GetRemeasureAllSets())
        {
            poSetsModel->RemeasureAllSets(false);
            lExitCode == GUI::EC_KEY_ESC ? RunCalculationOrRemeasure(*poSetsModel) : RunSummary(*poSetsModel);
            return;
        }
        // Done before the page or the summary is shown, so that neither starts with the incomplete
        // set.
        DeleteIncompleteLastSet(*poSetsModel);
        lExitCode == GUI::EC_KEY_ESC ? ShowPage() : RunSummary(*poSetsModel);
    }
    else if (lCtrlId == m_oIds.lSummary)
    {
        lExitCode == GUI::EC_KEY_CONT ? RunCalculationOrRemeasure(*poSetsModel) : ShowPage();
    }
    else if (lCtrlId == m_oIds.lRemeasure)
    {
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            // Switched on before the survey runs, since the survey branch above asks for it when
            // that survey closes.
            UTL_VERIFY(poSetsModel->RemeasureAllSets(true));
            Run(m_oIds.lSurvey);
        }
        else if (lExitCode == RemeasureControllerC::EC_Compute)
        {
            // No calculation mode is set on this way, unlike in RunCalculationOrRemeasure, which
            // sets one when every set is complete.
            Run(m_oIds.lCalcSelect);
        }
        else
        {
            lExitCode == GUI::EC_KEY_ESC ? RunSummary(*poSetsModel) : ShowPage();
        }
    }
    else if (lCtrlId == m_oIds.lCalcSelect)
    {
        lExitCode == GUI::EC_KEY_ESC ? RunSummary(*poSetsModel) : ShowPage();
    }
    else
    {
        UTL_ASSERT_TEXT("!\"Unexpected controller id\"");
    }
}

void SeriesControllerC::DeleteIncompleteLastSet(SetsModelC& oSetsModel)
{
    // Targets are numbered from 1, so 0 means that none is incomplete. Sets are too, so the count
    // is also the number of the last set: of 3 sets, set 3 goes.
    if (oSetsModel.GetFirstIncompleteTarget() != 0 && !oSetsModel.Delete(LIST_Set, oSetsModel.GetSetCount(SK_All)))
    {
        UTL_ASSERT_TEXT("pSetsModel->Delete(LIST_Set, pSetsModel->GetSetCount())");
    }
}

void SeriesControllerC::RunSummary(SetsModelC& oSetsModel)
{
    // Set before Run, which hands the model to the summary controller.
    oSetsModel.SetViewMode(RV_MeasSummary);
    Run(m_oIds.lSummary);
}

void SeriesControllerC::RunCalculationOrRemeasure(SetsModelC& oSetsModel)
{
    if (oSetsModel.AreAllSetCompleted())
    {
        oSetsModel.SetCalcMode(CALC_AllComplete);
        Run(m_oIds.lCalcSelect);
        return;
    }
    Run(m_oIds.lRemeasure);
}

void SeriesControllerC::ShowPage()
{
    if (!SetActiveDialog(m_lPageId, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG, true)");
        return;
    }
    // The qualified name calls the base version, so an override in a driver is not run from here.
    GUI::ControllerC::OnControllerActivated();
    // The page stayed on while the children ran: the sets measured since set its range
    // and lock the method.
    GetDialog(m_lPageId)->OnDialogActivated();
}
} // namespace SOA
