/*
 * Lets the user name a new surface or pick an existing one before a task starts. The choice in the
 * model's m_nSelectedTask decides which of the two the dialog shows, and the surface manager in
 * the same model holds the list and the current surface. The controller selects a surface in
 * Setup, sets title and dialog number on activation and handles F1: the dialog checks and stores
 * the input, then the controller creates the new surface or checks the points of the existing one.
 * It closes with EC_KEY_CONT only if that succeeds.
 */
#include "SUV_ChooseTaskSurface.h"

#include "ABL/MessageBoxC.h"
#include "ABL/MessageC.h"
#include "ABL/SystemStateC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/DialogModifierC.h"
#include "GUI/EditCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_ConfigModel.h"
#include "SUV_Model.h"
#include "SUV_SurfaceStateLines.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr long DLG_Choose = 0;
// Looked up with application 0, whereas the other tokens here are used with APPL_TYPE.
constexpr unsigned long TOK_Continue = 5459;
constexpr unsigned long TOK_Surface = 10;
constexpr unsigned long TOK_Delete = 105;
constexpr unsigned long TOK_DeleteAsk = 106;
constexpr unsigned long TOK_TitleNew = 174;
constexpr unsigned long TOK_TitleExisting = 175;
constexpr unsigned long TOK_NotLoaded = 86;
constexpr unsigned long TOK_NoScan = 177;
constexpr long DIALOG_NUMBER_NEW = 368;
constexpr long DIALOG_NUMBER_EXISTING = 372;
constexpr long MSG_Exists = ABL::MessageC::MSG_Exists;
constexpr long MSG_Missing = 66;
constexpr long MSG_NotLoaded = 6407;
constexpr long MSG_DeleteAsk = 6419;
constexpr long MSG_NoScan = 6427;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr int QUERY_Scanning = 1;

// Values of m_nSelectedTask that this step accepts. The first three lead to a new surface, the
// last one to an existing surface; any other value makes OnControllerActivated stop with a report.
enum WelcomeChoiceE : long
{
    WC_Survey = 2,
    WC_Scan = 3,
    WC_Triangulate = 4,
    WC_Existing = 5
};

// The ids also control how a line is built: AddStatisticsLine makes the two point counts integer
// lines and the others string lines.
enum LineIdE : long
{
    LINE_SurfaceBox = 2,
    LINE_SurfaceName = 3,
    LINE_SurfacePoints = 4,
    LINE_BoundaryPoints = 5,
    LINE_LastPointId = 6,
    LINE_LastPointDate = 7,
    LINE_LastPointTime = 8,
    LINE_Status = 9
};

// Passes a null line on as a null box, so SelectLastEntry and OnShiftF4Pressed need to test only
// the box.
GUI::ComboBoxDynCtrlC* BoxOf(const GUI::ComboLineCtrlC* poLine)
{
    return poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl();
}

} // namespace

ChooseTaskSurfaceDialogC::ChooseTaskSurfaceDialogC(SurVolModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
}

// A model of another type, or null, is refused before the base class sees it, so the model set
// earlier stays in place.
bool ChooseTaskSurfaceDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<SurVolModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

SurVolModelC* ChooseTaskSurfaceDialogC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

// Casts the model itself instead of calling GetSurVolModel, so a missing model simply means false
// here and is not reported.
bool ChooseTaskSurfaceDialogC::IsNewSurfaceTask() const
{
    const auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        return false;
    }
    const long lChoice = poModel->m_nSelectedTask;
    return lChoice == WC_Survey || lChoice == WC_Scan || lChoice == WC_Triangulate;
}

GUI::ComboLineCtrlC* ChooseTaskSurfaceDialogC::AddLine(short nInputType, long lId, unsigned long ulLabelTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(APPL_TYPE, ulLabelTok);
    AddCtrl(poLine);
    return poLine;
}

// The line is passed as a reference to the pointer, so the member itself is set. The assertion
// text comes from the caller because this helper serves several members and the report should name
// the right one.
void ChooseTaskSurfaceDialogC::AddStatisticsLine(GUI::ComboLineCtrlC*& rpoLine, long lId, unsigned long ulLabelTok,
                                                 const char* pszAssertion)
{
    const bool bCount = lId == LINE_SurfacePoints || lId == LINE_BoundaryPoints;
    rpoLine = AddLine(bCount ? GUI::ComboLineCtrlC::IC_Integer : GUI::ComboLineCtrlC::IC_String, lId, ulLabelTok);
    if (!rpoLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}

// Creates both the box and the name line whatever the task is; UpdateLayout then removes the one
// that is not needed. This lets the dialog switch between the two later without building new
// lines.
void ChooseTaskSurfaceDialogC::OnDialogCreated()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        return;
    }
    SurfaceManagerC& oManager = poModel->m_oSurfaceManager;
    m_pSurfaceBoxCombo = AddLine(GUI::ComboLineCtrlC::IC_ComboBox, LINE_SurfaceBox, TOK_Surface);
    if (oManager.GetCurrentSurfaceIndex() >= 0)
    {
        oManager.FillSurfaceList(BoxOf(m_pSurfaceBoxCombo), false);
        BoxOf(m_pSurfaceBoxCombo)->SetSelectedId(oManager.GetCurrentSurfaceIndex());
        m_bExistingSurfaceMode = true;
    }
    // Attached after the list is filled and the selection set, so that these first changes do not
    // come back to this dialog as a choice by the user.
    m_pSurfaceBoxCombo->GetSubject().Attach(this);
    m_pSurfaceStringCombo = AddLine(GUI::ComboLineCtrlC::IC_String, LINE_SurfaceName, TOK_Surface);
    m_pSurfaceStringCombo->GetStringInputCtrl()->SetAllowedCharsDef(GUI::EditCtrlC::AC_FileName);
    if (oManager.GetCurrentSurfaceIndex() < 0)
    {
        m_bExistingSurfaceMode = false;
    }
    AddStatisticsLine(m_pNoSurfPointsCombo, LINE_SurfacePoints, 11,
                      "m_pNoSurfPointsCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    AddStatisticsLine(m_pNoBndyPointsCombo, LINE_BoundaryPoints, 23,
                      "m_pNoBndyPointsCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    AddStatisticsLine(m_pLastPointAddedIdCombo, LINE_LastPointId, 12,
                      "m_pLastPointAddedIdCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    AddStatisticsLine(m_pLastPointAddedDateCombo, LINE_LastPointDate, 13,
                      "m_pLastPointAddedDateCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    AddStatisticsLine(m_pLastPointAddedTimeCombo, LINE_LastPointTime, 148,
                      "m_pLastPointAddedTimeCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    AddStatisticsLine(m_pSurfaceStatusCombo, LINE_Status, 162,
                      "m_pSurfaceStatusCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    poModel->m_nPointRole = SurVolModelC::ROLE_SurfacePoints;
    // The layout goes first because it can refill the box, and UpdateCtrls then sets the selection
    // again. Drawing is held back so that the steps in between do not show.
    SuspendRedraw();
    UpdateLayout();
    UpdateCtrls();
    ResumeRedraw();
}

// Chooses between two layouts. Without any surface the name line is used even if the task is
// WC_Existing, as there is nothing to pick. UpdateCtrls makes the same test and has to stay in
// step with this one.
void ChooseTaskSurfaceDialogC::UpdateLayout()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        return;
    }
    const bool bNewSurface = poModel->m_oSurfaceManager.GetNoSurfaces() == 0 || IsNewSurfaceTask();
    GUI::DialogModifierC oDialogModifier(this);
    const std::pair<GUI::ComboLineCtrlC*, const char*> aStatistics[] = {
        {m_pNoSurfPointsCombo, "oDialogModifier.SetCtrlInvisible(m_pNoSurfPointsCombo, bNewSurface)"},
        {m_pNoBndyPointsCombo, "oDialogModifier.SetCtrlInvisible(m_pNoBndyPointsCombo, bNewSurface)"},
        {m_pLastPointAddedIdCombo, "oDialogModifier.SetCtrlInvisible(m_pLastPointAddedIdCombo, bNewSurface)"},
        {m_pLastPointAddedDateCombo, "oDialogModifier.SetCtrlInvisible(m_pLastPointAddedDateCombo, bNewSurface)"},
        {m_pLastPointAddedTimeCombo, "oDialogModifier.SetCtrlInvisible(m_pLastPointAddedTimeCombo, bNewSurface)"},
        {m_pSurfaceStatusCombo, "oDialogModifier.SetCtrlInvisible(m_pSurfaceStatusCombo, bNewSurface)"}};
    // Statistics lines are made invisible, while the unused one of the box and the name line is
    // removed.
    for (const auto& [poLine, pszAssertion] : aStatistics)
    {
        if (!oDialogModifier.SetCtrlInvisible(poLine, bNewSurface))
        {
            UTL_ASSERT_TEXT(pszAssertion);
        }
    }
    if (!bNewSurface)
    {
        if (!oDialogModifier.SetCtrlRemoved(m_pSurfaceStringCombo, true))
        {
            UTL_ASSERT_TEXT("oDialogModifier.SetCtrlRemoved(m_pSurfaceStringCombo, true)");
        }
        if (!oDialogModifier.SetCtrlRemoved(m_pSurfaceBoxCombo, false))
        {
            UTL_ASSERT_TEXT("oDialogModifier.SetCtrlRemoved(m_pSurfaceBoxCombo, false)");
        }
        m_bExistingSurfaceMode = true;
        // Refilled at each layout update, so surfaces added or deleted since the last one are
        // taken into account.
        poModel->m_oSurfaceManager.FillSurfaceList(BoxOf(m_pSurfaceBoxCombo), false);
        SetFunctionKey(GUI::FKEY_SHIFT_F4, {StringC(APPL_TYPE, TOK_Delete), 0xFFFF, true, this});
        return;
    }
    if (!oDialogModifier.SetCtrlRemoved(m_pSurfaceBoxCombo, true))
    {
        UTL_ASSERT_TEXT("oDialogModifier.SetCtrlRemoved(m_pSurfaceBoxCombo, true)");
    }
    if (!oDialogModifier.SetCtrlRemoved(m_pSurfaceStringCombo, false))
    {
        UTL_ASSERT_TEXT("oDialogModifier.SetCtrlRemoved(m_pSurfaceStringCombo, false)");
    }
    m_bExistingSurfaceMode = false;
    // Deleting works on the surface selected in the box, so the key is withdrawn when the box is
    // not shown.
    ClearFunctionKey(GUI::FKEY_SHIFT_F4);
}

// The status line is not part of this test. UpdateCtrls tests it separately, at the point where
// the state of an existing surface is about to be shown.
bool ChooseTaskSurfaceDialogC::HasStatisticsLines() const
{
    return m_pSurfaceBoxCombo != nullptr && m_pSurfaceStringCombo != nullptr && m_pNoSurfPointsCombo != nullptr &&
           m_pNoBndyPointsCombo != nullptr && m_pLastPointAddedIdCombo != nullptr &&
           m_pLastPointAddedDateCombo != nullptr && m_pLastPointAddedTimeCombo != nullptr;
}

// Writes from memory to the screen. For a new surface it replaces the text in the name line with
// m_strNewSurfaceName, so typed text that should survive has to be saved with StoreCtrls first.
void ChooseTaskSurfaceDialogC::UpdateCtrls()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr || !HasStatisticsLines())
    {
        return;
    }
    SurfaceManagerC& oManager = poModel->m_oSurfaceManager;
    if (oManager.GetNoSurfaces() == 0 || IsNewSurfaceTask())
    {
        SetLineText(m_pSurfaceStringCombo, m_strNewSurfaceName);
        return;
    }
    SurfaceC* poSurface = oManager.GetCurrentSurface();
    if (poSurface == nullptr || m_pSurfaceStatusCombo == nullptr)
    {
        return;
    }
    BoxOf(m_pSurfaceBoxCombo)->SetSelectedId(oManager.GetCurrentSurfaceIndex());
    // The six lines are matched by position. They all have the same pointer type, so two swapped
    // entries would still compile and show values in the wrong lines.
    SurfaceStateLinesS{m_pNoSurfPointsCombo,       m_pNoBndyPointsCombo,       m_pLastPointAddedIdCombo,
                       m_pLastPointAddedDateCombo, m_pLastPointAddedTimeCombo, m_pSurfaceStatusCombo}
        .Show(*poSurface);
}

// The counterpart of UpdateCtrls for the typed name. For an existing surface there is nothing to
// store, because OnSurfaceSelected has already passed the selection to the manager.
void ChooseTaskSurfaceDialogC::StoreCtrls()
{
    if (IsNewSurfaceTask())
    {
        m_strNewSurfaceName = GetLineText(m_pSurfaceStringCombo);
    }
}

void ChooseTaskSurfaceDialogC::OnDialogActivated()
{
    UpdateLayout();
    UpdateCtrls();
}

// Leaves the manager the name from the line that belongs to the task, typed or selected, before
// the base class deactivates the dialog.
void ChooseTaskSurfaceDialogC::OnDialogDeactivated()
{
    if (SurVolModelC* poModel = GetSurVolModel(); poModel != nullptr)
    {
        const StringC strName =
            IsNewSurfaceTask() ? GetLineText(m_pSurfaceStringCombo) : BoxOf(m_pSurfaceBoxCombo)->GetSelectedText();
        poModel->m_oSurfaceManager.SetLastSurfaceName(strName);
    }
    GUI::StandardDialogC::OnDialogDeactivated();
}

// Passes on whatever event arrives; OnSurfaceSelected drops those that are not a changed choice.
void ChooseTaskSurfaceDialogC::Execute(long lEventId, long lArgument)
{
    (void)lArgument;
    OnSurfaceSelected(lEventId);
}

// Reached through Execute and also called directly by SelectLastEntry. For a new-surface task the
// manager's current surface is not touched, only the name line is stored and written back.
void ChooseTaskSurfaceDialogC::OnSurfaceSelected(long lEvent)
{
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        return;
    }
    SurVolModelC* poModel = GetSurVolModel();
    if (m_pSurfaceBoxCombo == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->m_nPointRole = SurVolModelC::ROLE_SurfacePoints;
    SurfaceManagerC& oManager = poModel->m_oSurfaceManager;
    if (oManager.GetNoSurfaces() > 0 && !IsNewSurfaceTask())
    {
        // The ids of the box entries serve as surface indexes, which is also why SetSelectedId is
        // given GetCurrentSurfaceIndex elsewhere.
        oManager.SelectSurfaceByIndex(BoxOf(m_pSurfaceBoxCombo)->GetSelectedId());
    }
    // Storing before updating keeps a name that is being typed; in the other order UpdateCtrls
    // would overwrite it with the old one.
    StoreCtrls();
    UpdateCtrls();
}

void ChooseTaskSurfaceDialogC::SelectLastEntry()
{
    SurVolModelC* poModel = GetSurVolModel();
    GUI::ComboBoxDynCtrlC* poBox = BoxOf(m_pSurfaceBoxCombo);
    if (poModel == nullptr || poBox == nullptr)
    {
        return;
    }
    // The new surface is not in the list yet.
    poModel->m_oSurfaceManager.FillSurfaceList(poBox, false);
    if (poBox->GetItemCount() > 0)
    {
        // Entries are counted from 0, so with three of them the last is entry 2. Its id is then
        // looked up, as SetSelectedId takes an id and not a position.
        poBox->SetSelectedId(poBox->GetItemId(poBox->GetItemCount() - 1));
    }
    OnSurfaceSelected(GUI::BaseCtrlC::EVT_ChoiceChanged);
}

// Both the stored name and the text on screen are emptied. If the text remained, the StoreCtrls
// call that follows in OnSurfaceSelected would read the old name back.
void ChooseTaskSurfaceDialogC::ClearNewSurfaceName()
{
    m_strNewSurfaceName.Empty();
    if (m_pSurfaceStringCombo != nullptr)
    {
        SetLineText(m_pSurfaceStringCombo, StringC());
    }
}

// The focus returns to the name line after the message, so the user can correct the name at once.
void ChooseTaskSurfaceDialogC::RefuseName(long lMessage, const StringC& strArgument)
{
    ABL::MessageC(lMessage, 0, strArgument).Show();
    m_pSurfaceStringCombo->SetFocus();
}

// An existing surface needs just a selection. A new one needs a name that is not empty and not yet
// in the manager's list, tested in that order so that an empty name gets its own message.
// OnF1Pressed relies on this check before it creates anything.
bool ChooseTaskSurfaceDialogC::CheckInput()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr || m_pSurfaceBoxCombo == nullptr || m_pSurfaceStringCombo == nullptr)
    {
        return false;
    }
    if (!IsNewSurfaceTask())
    {
        return !BoxOf(m_pSurfaceBoxCombo)->GetSelectedText().IsEmpty();
    }
    const StringC strName = GetLineText(m_pSurfaceStringCombo);
    const StringC strLabel(APPL_TYPE, TOK_Surface);
    if (strName.IsEmpty())
    {
        RefuseName(MSG_Missing, strLabel);
        return false;
    }
    if (poModel->m_oSurfaceManager.FindSurfaceIndex(strName) >= 0)
    {
        RefuseName(MSG_Exists, StringC::Format(L"%ls %ls", strLabel.GetWStr(), strName.GetWStr()));
        return false;
    }
    // Applies to the scan task alone and refuses it while the system state answers yes to
    // QUERY_Scanning. The name is not the problem here, so the focus is not moved to it.
    if (poModel->m_nSelectedTask == WC_Scan && ABL::SystemStateC::Instance()->Query(QUERY_Scanning))
    {
        ABL::MessageBoxC(1, MSG_NoScan, APPL_TYPE, TOK_NoScan, GUI::MessageDialogC::BTN_Ok).Run();
        return false;
    }
    return true;
}

// Deletes the surface selected in the box after a question that shows its name.
void ChooseTaskSurfaceDialogC::OnShiftF4Pressed()
{
    SurVolModelC* poModel = GetSurVolModel();
    GUI::ComboBoxDynCtrlC* poBox = BoxOf(m_pSurfaceBoxCombo);
    if (poModel == nullptr || poBox == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const StringC strName = poBox->GetSelectedText();
    ABL::MessageBoxC oQuestion(2, MSG_DeleteAsk, APPL_TYPE, TOK_DeleteAsk, BUTTONS_YesNo);
    oQuestion.AddArgument(strName);
    SurfaceManagerC& oManager = poModel->m_oSurfaceManager;
    // The order matters: DeleteSurface runs only after the answer is yes. A refusal by the user or
    // by the manager leaves list and selection as they were.
    if (oQuestion.Run() != ANSWER_Yes || !oManager.DeleteSurface(strName))
    {
        return;
    }
    if (oManager.GetNoSurfaces() == 0)
    {
        // With no surface left there is nothing to choose. The task is set to a value outside
        // WelcomeChoiceE, and the controller answers the ESC code by closing too.
        poModel->m_nSelectedTask = 1;
        Close(GUI::EC_KEY_ESC);
        return;
    }
    oManager.FillSurfaceList(poBox, false);
    // The deleted surface may have been the current one, so the manager is given the entry that
    // the refilled box now shows as selected.
    oManager.SetCurrentSurface(poBox->GetSelectedText());
    UpdateCtrls();
}

// Without a model neither the dialog nor the F1 key is set up.
ChooseTaskSurfaceControllerC::ChooseTaskSurfaceControllerC(SurVolModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return;
    }
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
    m_pChooseDlg = new ChooseTaskSurfaceDialogC(poModel);
    if (!AddDialog(DLG_Choose, m_pChooseDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(0, m_pChooseDlg, true)");
        // Cleared when the dialog could not be added, so that the later null tests of m_pChooseDlg
        // catch this case.
        m_pChooseDlg = nullptr;
    }
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Continue), 0xFFFF, true, this});
}

ChooseTaskSurfaceControllerC::~ChooseTaskSurfaceControllerC() = default;

SurVolModelC* ChooseTaskSurfaceControllerC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

// Other exit codes need no reaction here, since OnF1Pressed closes the controller itself when the
// task can go on.
void ChooseTaskSurfaceControllerC::OnActiveDialogClosed(long lExitCode)
{
    // Deleting the last surface closes the page and, with it, the step.
    if (lExitCode == GUI::EC_KEY_ESC)
    {
        Close(GUI::EC_KEY_ESC);
    }
}

void ChooseTaskSurfaceControllerC::Setup()
{
    GUI::ControllerC::Setup();
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Chooses the manager's current surface for the task; the dialog reads its index when it
    // builds the box.
    poModel->m_oSurfaceManager.SelectTaskSurface();
}

// Title and dialog number are set before the base class activates the controller. An unknown
// choice returns early, without that activation.
void ChooseTaskSurfaceControllerC::OnControllerActivated()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        return;
    }
    const long lChoice = poModel->m_nSelectedTask;
    // The same three choices as in IsNewSurfaceTask; a further task that creates a surface has to
    // be added in both places.
    const bool bNew = lChoice == WC_Survey || lChoice == WC_Scan || lChoice == WC_Triangulate;
    if (!bNew && lChoice != WC_Existing)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetTitle(StringC(APPL_TYPE, bNew ? TOK_TitleNew : TOK_TitleExisting));
    if (m_pChooseDlg != nullptr)
    {
        m_pChooseDlg->SetDialogNumber(bNew ? DIALOG_NUMBER_NEW : DIALOG_NUMBER_EXISTING);
    }
    GUI::ControllerC::OnControllerActivated();
}

void ChooseTaskSurfaceControllerC::OnControllerDeactivated(long lExitCode)
{
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

// Expects a name that CheckInput has accepted and StoreCtrls has saved, as OnF1Pressed arranges.
// Without a configuration model the surface is created with application version 0.
bool ChooseTaskSurfaceControllerC::CreateNewSurface(SurVolModelC& oModel)
{
    long lVersion = 0;
    SurVolConfigModelC* poConfigModel = oModel.GetConfigModel();
    if (poConfigModel != nullptr)
    {
        poConfigModel->GetAppVersion().getVersionAsInt(lVersion);
    }
    if (!oModel.m_oSurfaceManager.AddSurface(m_pChooseDlg->GetNewSurfaceName(), lVersion,
                                             oModel.m_oTrigEngine.GetEngineVersion()))
    {
        // The job that refused the new surface has said so in its error box; a refusing job
        // or medium breaks nothing here, so the page only stays open for another try.
        return false;
    }
    // The manager has to be told here, because SelectLastEntry does not change the current surface
    // during a new-surface task. This relies on the added surface being the last one in the list.
    oModel.m_oSurfaceManager.SelectLastSurface();
    m_pChooseDlg->ClearNewSurfaceName();
    m_pChooseDlg->SelectLastEntry();
    return true;
}

// Nothing is stored or created until CheckInput has accepted the input. From there both branches
// must succeed before the controller closes; otherwise the page stays open.
void ChooseTaskSurfaceControllerC::OnF1Pressed()
{
    if (m_pChooseDlg == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr || !m_pChooseDlg->CheckInput())
    {
        return;
    }
    m_pChooseDlg->StoreCtrls();
    if (!m_pChooseDlg->IsNewSurfaceTask())
    {
        SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
        if (poSurface == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // CheckPoints runs only if the points have not been checked yet, so going on with a
        // surface already checked does not repeat the work.
        if (!poSurface->ArePointsChecked() && !poSurface->CheckPoints())
        {
            ABL::MessageBoxC(0, MSG_NotLoaded, APPL_TYPE, TOK_NotLoaded, GUI::MessageDialogC::BTN_Ok).Run();
            return;
        }
    }
    // A surface the job refused is no surface to work on: the task does not start.
    else if (!CreateNewSurface(*poModel))
    {
        return;
    }
    // The exit code for going on, reached only with an existing surface whose points passed the
    // check or with a newly created one.
    Close(GUI::EC_KEY_CONT);
}
} // namespace SUV
