/*
 * Runs the page that chooses a point group, and the child controllers reached from it. The page
 * and the children for the catalogue, the management and the adding of points share one
 * points-list model, while the configuration and the naming of a group get the sets model. Keys
 * start a child through RunChild; when it closes, OnActiveControllerClosed picks the next step
 * from its id and exit code: another child, quitting, or the refreshed page.
 */
#include "SOA_ExistPointGroupControllerC.h"

#include "GUI/ApplicationC.h"
#include "GUI/MessageDialogC.h"
#include "SOA_AddPointsToGroupControllerC.h"
#include "SOA_ConfigControllerC.h"
#include "SOA_Defs.h"
#include "SOA_ExistPointGroupDialogC.h"
#include "SOA_ManagePointGroupControllerC.h"
#include "SOA_ManagePointListControllerC.h"
#include "SOA_ManagePointListIteratorC.h"
#include "SOA_NewPointListControllerC.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListCatalogue.h"
#include "SOA_PointListModel.h"
#include "SOA_SetsModel.h"
#include "SOA_RunChild.h"
#include "UTL/Report.h"

namespace SOA
{
// Members are initialised in the order the class declares them, and the dialog has to come last:
// its constructor already uses the model and the iterator.
ExistPointGroupControllerC::ExistPointGroupControllerC(SetsModelC* pSetsModel)
    : m_pSetsModel(pSetsModel), m_pPointsListModel(new PointsListsModelC(pSetsModel)),
      m_pIterator(std::make_unique<ManagePointListIteratorC>(nullptr)),
      m_pExistPointGroupDlg(new ExistPointGroupDialogC(m_pPointsListModel, m_pIterator.get()))
{
    SetApplType(APPL_TYPE);
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_ExistTitle));
    // The controller's own reference, given back in the destructor.
    m_pPointsListModel->AddRef();
}

ExistPointGroupControllerC::~ExistPointGroupControllerC()
{
    // Children were built with the points-list model, so they go before the reference to it is
    // released.
    DeleteControllers();
    m_pPointsListModel->Release();
}

void ExistPointGroupControllerC::Setup()
{
    SetFunctionKey(GUI::FKEY_F1, {StringC(APPL_TYPE, PointGroupTexts::TXT_Continue), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(0, PointGroupTexts::TOK_Config), 0xFFFF, true, this});
    if (m_pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    // The test keeps a repeated Setup from adding a second configuration controller.
    if (GetController(CTL_Config) == nullptr)
    {
        AddController(CTL_Config, new ConfigControllerC(m_pSetsModel), false);
    }
    if (!AddDialog(DLG_ExistPointGroup, m_pExistPointGroupDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_ExistPointGroup, m_pExistPointGroupDlg, true)");
    }
}

void ExistPointGroupControllerC::OnCtrlValueChanged(long lEventId, long)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ListKey)
    {
        RunChild(*this, CTL_PointGroup, [this]() { return new ManagePointListControllerC(m_pPointsListModel); });
    }
}

void ExistPointGroupControllerC::OnF1Pressed()
{
    // One point is enough for the management; with 0 points the question comes first, and any
    // answer but yes stays on the page. Automatic survey is set for the whole group before a child
    // starts, so the child meets the new setting.
    if (m_pPointsListModel->GetPointCount() >= 1)
    {
        m_pPointsListModel->SetAutoSurveyAll(true);
        RunChild(*this, CTL_ManageGroup, [this]() { return new ManagePointGroupControllerC(m_pPointsListModel); });
        return;
    }
    m_pPointsListModel->SetAutoSurveyAll(false);
    GUI::MessageDialogC oQuestion;
    oQuestion.SetMessageId(PointGroupTexts::KIND_Question, PointGroupTexts::MSG_NoPoints);
    oQuestion.SetText(StringC(APPL_TYPE, PointGroupTexts::TXT_NoPoints));
    oQuestion.SetButtons(PointGroupTexts::BUTTONS_YesNo);
    if (oQuestion.Run() == PointGroupTexts::ANSWER_Yes)
    {
        RunChild(*this, CTL_AddPointsToGroup, [this]() { return new AddPointsToGroupControllerC(m_pPointsListModel); });
    }
}

void ExistPointGroupControllerC::OnShiftF2Pressed()
{
    RunChild(*this, CTL_Config, [this]() { return new ConfigControllerC(m_pSetsModel); });
}

void ExistPointGroupControllerC::ShowPage()
{
    SetActiveDialog(DLG_ExistPointGroup, true);
    // A child may have changed the groups or their points, so the page is filled afresh.
    m_pExistPointGroupDlg->UpdateCtrls();
    GUI::GControllerC::OnControllerActivated();
}

void ExistPointGroupControllerC::QuitOrNewGroup()
{
    // Without an application, or when Close() returns false, the user goes on to naming a group;
    // ESC there leads back here through OnActiveControllerClosed.
    if (GetApplication() != nullptr && GetApplication()->Close(GUI::EC_KEY_QUIT, true))
    {
        return;
    }
    RunChild(*this, CTL_NewGroup, [this]() { return new NewPointListControllerC(m_pSetsModel); });
}

void ExistPointGroupControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    switch (lCtrlId)
    {
    case CTL_PointGroup:
        RemoveController(CTL_PointGroup);
        // ESC returns to the page only while there is a group to choose; otherwise the page would
        // have nothing to show.
        if (lExitCode == GUI::EC_KEY_ESC && !PointListExists(nullptr, StringC()))
        {
            QuitOrNewGroup();
            return;
        }
        break;
    case CTL_ManageGroup:
        RemoveController(CTL_ManageGroup);
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            RunChild(*this, CTL_AddPointsToGroup, [this]() { return new AddPointsToGroupControllerC(m_pPointsListModel); });
            return;
        }
        break;
    case CTL_NewGroup:
        if (lExitCode == GUI::EC_KEY_ESC)
        {
            QuitOrNewGroup();
        }
        return;
    case CTL_AddPointsToGroup: RemoveController(CTL_AddPointsToGroup); break;
    default: break;
    }
    // The branches that quit or start another child return earlier, so the page is not activated
    // over them. A closed configuration arrives here through the default case.
    ShowPage();
}
} // namespace SOA
