/*
 * Puts the general page's dialog into a controller and runs the points page: a point table with
 * keys to pick, measure, toggle and delete points and to set the origin. Changes go to the shared
 * model, whose points subject notifies the page; the page then shows or withdraws the reason why
 * the points make no plane. Picking and measuring run as child controllers, and the points picked
 * enter the model when the picker closes.
 */
#include "REP_ManagePointsPages.h"
#include "ABL/DataManagementControllerC.h"
#include "ABL/PointListIteratorC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TableDialogC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_DefineRefPlaneSurveyController.h"
#include "REP_ManagePointsGeneralPageDialog.h"
#include "REP_PlanePointListCtrl.h"
#include "UTL/Report.h"

#include <tuple>

namespace REP
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr long CTRL_PointList = 7;
constexpr unsigned long TOK_FromJob = 20;
constexpr unsigned long TOK_Toggle = 21;
constexpr unsigned long TOK_Measure = 22;
constexpr unsigned long TOK_Origin = 60;
constexpr unsigned long K_DELETE_TOK = 5648;
constexpr unsigned long TOK_PickerTitle = 4961;
constexpr unsigned long PICKER_OPTION_WORD = 7;
constexpr unsigned long PICKER_SECOND_WORD = 9;
constexpr long CONTEXT_NewPlanePoints = 592;
constexpr long CONTEXT_StoredPlanePoints = 594;
} // namespace

ManagePointsGeneralPageControllerC::ManagePointsGeneralPageControllerC(DefineReferencePlaneModelC* poModel,
                                                                       bool bPlaneIdEditable)
{
    if (!AddDialog(DLG_PlaneNewEditGeneral, new ManagePointsGeneralPageDialogC(poModel, bPlaneIdEditable), true))
    {
        UTL_ASSERT_TEXT("AddDialog(REP::DLG_PlaneNewEditGeneral, new REP::ManagePointsGeneralPageDialogC(poModel, "
                        "bPlaneIdEditable), true)");
    }
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

void ManagePointsGeneralPageControllerC::OnControllerActivated()
{
    GUI::GControllerC::OnControllerActivated();
    if (GUI::BaseDialogC* poPage = GetDialog(DLG_PlaneNewEditGeneral))
    {
        // Refreshed at each activation, since other pages may have changed the shared model in the
        // meantime.
        poPage->UpdateCtrls();
    }
}

ManagePoints_PointsPageControllerC::ManagePoints_PointsPageControllerC(DefineReferencePlaneModelC* poModel)
    : m_oPointsObserver(this, &ManagePoints_PointsPageControllerC::OnPointsChanged)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    // A model without a plane record counts as a new plane, and so does a missing model; here this
    // decides only the help context.
    const bool bNewPlane = poModel == nullptr || poModel->GetPlaneRecordRef().IsNull();
    auto* poTable = new GUI::TableDialogC(bNewPlane ? CONTEXT_NewPlanePoints : CONTEXT_StoredPlanePoints);
    // Made before the observer is attached below, because ShowWhyNoPlane asks this list for the
    // reason when the points change.
    m_poList = new PlanePointListCtrlC(poModel, CTRL_PointList);
    poTable->SetTable(m_poList);
    // After the table's own observer: the table has refitted when this one is told.
    if (poModel != nullptr)
    {
        poModel->GetPointsSubject()->Attach(&m_oPointsObserver);
    }
    if (!AddDialog(DLG_PlaneNewEditTable, poTable, true))
    {
        UTL_ASSERT_TEXT("AddDialog(REP::DLG_PlaneNewEditTable, poTable, true)");
    }
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(MODULE, TOK_Toggle));
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, K_DELETE_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F4, GUI::TextKey(MODULE, TOK_Origin));
}

// The observer is a member and goes with the page, so it must leave the model's subject first; a
// model that lives on would otherwise notify a page that is gone.
ManagePoints_PointsPageControllerC::~ManagePoints_PointsPageControllerC() { m_oPointsObserver.DetachAll(); }

DefineReferencePlaneModelC* ManagePoints_PointsPageControllerC::GetPlaneModel() const
{
    auto* poModel = dynamic_cast<DefineReferencePlaneModelC*>(GetModel());
    // The assertion is made here, so callers only test for null and return.
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

void ManagePoints_PointsPageControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    // Refreshed before the reason is asked for, because the reason comes from the list.
    m_poList->Update();
    ShowWhyNoPlane();
}

void ManagePoints_PointsPageControllerC::OnPointsChanged(long /*lEvent*/, long /*lArgument*/) { ShowWhyNoPlane(); }

void ManagePoints_PointsPageControllerC::ShowWhyNoPlane()
{
    const GUI::ControllerC* poChild = GetActiveController();
    const DefineReferencePlaneModelC* poModel = GetPlaneModel();
    // Stays silent while chosen points are being added, while the page is not active and while the
    // picker or the survey is in front. OnControllerActivated makes up for it when the page is
    // shown again.
    if (m_bTakingPoints || !IsActive() || (poChild != nullptr && poChild->IsActive()) || poModel == nullptr)
    {
        return;
    }
    // An empty table gives reason 0, so a plane still waiting for its first point brings no
    // message; from the first point on, the list's reason counts.
    const unsigned long ulReason = poModel->GetMultipoint()->GetPointCount() == 0 ? 0 : m_poList->GetNoPlaneReason();
    if (ulReason != 0)
    {
        // The text is remembered so that it can be told from other messages later: it is cleared
        // only while it is still the one on display.
        m_strReasonShown = StringC(MODULE, ulReason);
        GUI::ShowInfoText(m_strReasonShown);
    }
    else if (!m_strReasonShown.IsEmpty() && GUI::GetInfoMessage() == m_strReasonShown)
    {
        // A reason that no longer holds goes; another information stays.
        GUI::ClearInfoMessage();
    }
}

void ManagePoints_PointsPageControllerC::ShowPointSourceKeys(bool bFromJob, bool bMeasure)
{
    // Each key is either labelled or cleared: with bFromJob true and bMeasure false, F2 gets its
    // label and F5 goes. OnF2Pressed and OnF5Pressed test for the key, so clearing it also stops
    // its action.
    for (const auto& [unKey, bOffered, ulToken] :
         {std::tuple{GUI::FKEY_F2, bFromJob, TOK_FromJob}, std::tuple{GUI::FKEY_F5, bMeasure, TOK_Measure}})
    {
        if (bOffered)
        {
            SetFunctionKey(unKey, GUI::TextKey(MODULE, ulToken));
        }
        else
        {
            ClearFunctionKey(unKey);
        }
    }
}

void ManagePoints_PointsPageControllerC::OnF5Pressed()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr || !HasFunctionKey(GUI::FKEY_F5))
    {
        return;
    }
    // Created only if none is registered under this id; a survey controller that is still there is
    // activated again.
    if (GetController(CTL_Survey) == nullptr && !AddController(CTL_Survey, new DefineRefPlaneSurveyControllerC(poModel)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Survey, new REP::DefineRefPlaneSurveyControllerC(poModel))");
        return;
    }
    if (!SetActiveController(CTL_Survey, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Survey, true)");
    }
}

void ManagePoints_PointsPageControllerC::OnF2Pressed()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr || !HasFunctionKey(GUI::FKEY_F2))
    {
        return;
    }
    ABL::DMSettingsC oSettings;
    oSettings.SetFirstOptionWord(PICKER_OPTION_WORD);
    oSettings.SetSecondOptionWord(PICKER_SECOND_WORD);
    oSettings.SetSelection(ABL::DMSettingsC::SEL_SeveralPoints);
    ABL::PointFilterC oFilter;
    oFilter.SetFilterOption(1);
    oSettings.SetPointFilter(oFilter);
    // Unlike the survey, the picker is made anew at each F2 with the settings above, so an earlier
    // one must free the id first.
    RemoveController(CTL_SelectPoints);
    auto* poPicker = new ABL::DataManagementControllerC(poModel->GetDatabase(), nullptr, 0, 0, &oSettings);
    poPicker->SetTitle(StringC(0, TOK_PickerTitle));
    if (!AddController(CTL_SelectPoints, poPicker))
    {
        UTL_ASSERT_TEXT("AddController(CTL_SelectPoints, new ABL::DataManagementControllerC(poModel->GetDatabase(), 0, "
                        "0, 0, &oSettings))");
        return;
    }
    if (!SetActiveController(CTL_SelectPoints, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_SelectPoints, true)");
    }
}

void ManagePoints_PointsPageControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    // The cast gives null for the survey controller, whose closing therefore goes straight to the
    // base class.
    auto* poPicker = dynamic_cast<ABL::DataManagementControllerC*>(GetController(lCtrlId));
    // Only continue takes the points over; any other exit code leaves the model's points as they
    // are.
    if (poModel != nullptr && lCtrlId == CTL_SelectPoints && poPicker != nullptr && lExitCode == GUI::EC_KEY_CONT)
    {
        // The table's state after the last point counts, which showing it again tells.
        m_bTakingPoints = true;
        // Read before the base class is called at the end, since that call removes the picker the
        // selection comes from.
        ABL::PointListIteratorC oChosen = poPicker->GetSelection();
        // The iterator already stands on the first point, so Next is called only after a point has
        // been taken; an empty selection never enters the loop.
        for (bool bMore = !oChosen.IsEmpty(); bMore; bMore = oChosen.Next())
        {
            poModel->AddPoint(oChosen.GetPoint());
        }
        // Lowered before the base class shows the table again, so that the reason can then be
        // reported once for all the points taken.
        m_bTakingPoints = false;
    }
    // The picker goes, and the table is shown again.
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}

void ManagePoints_PointsPageControllerC::OnF3Pressed()
{
    if (DefineReferencePlaneModelC* poModel = GetPlaneModel())
    {
        // The model keeps the current point itself, so no row is passed from the table; deleting
        // and setting the origin work the same way.
        poModel->ToggleCurrentPoint();
    }
}

void ManagePoints_PointsPageControllerC::OnF4Pressed()
{
    if (DefineReferencePlaneModelC* poModel = GetPlaneModel())
    {
        poModel->DeleteCurrentPoint();
    }
}

void ManagePoints_PointsPageControllerC::OnShiftF4Pressed()
{
    if (DefineReferencePlaneModelC* poModel = GetPlaneModel())
    {
        poModel->SetOriginToCurrentPoint();
    }
}
} // namespace REP
