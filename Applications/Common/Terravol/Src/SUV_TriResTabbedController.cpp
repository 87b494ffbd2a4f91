/*
 * Builds a tabbed results screen with a summary, a details and a map page, and turns its function
 * keys into closing the screen or opening a store controller. The pages and the store controllers
 * work on the one model handed to the constructor. A store controller is created when its key is
 * pressed and none is registered under its id, is then made active, and is removed once it closes.
 * After that the screen runs its own activation again, which leads back to the summary.
 */
#include "SUV_TriResTabbedController.h"

#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Map.h"
#include "SUV_Model.h"
#include "SUV_StoreDtmController.h"
#include "SUV_StoreDxfController.h"
#include "SUV_TriResSummaryDialog.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long TOK_Title = 32;
constexpr unsigned long TT_SUV_SUMMARY_TOK = 28;
constexpr unsigned long TT_SUV_DETAILS_TOK = 29;
constexpr unsigned long TT_SUV_MAP_TOK = 26;
constexpr unsigned long TOK_Continue = 5459;
constexpr unsigned long TOK_StoreDtm = 49;
constexpr unsigned long TOK_StoreDxf = 147;
constexpr long DLG_Summary = 1;
constexpr long DLG_Details = 2;
// The page indexes follow the order of the AddPage calls in the constructor: summary 0, details 1,
// map 2. A change to that order has to be made here too.
constexpr short PAGE_Summary = 0;
constexpr short PAGE_Map = 2;
} // namespace

bool IsPageControllerFlag(unsigned long ulFlag)
{
    // This compares the whole value and does not test a bit, so CF_Page combined with another flag
    // gives false.
    return ulFlag == GUI::ControllerC::CF_Page;
}

SuvMapControllerC* AddResultMapPage(GUI::TabbedControllerC& oTabbed, SurVolModelC* poModel, const char* pszFailure)
{
    auto* poMap = new SuvMapControllerC(false);
    poMap->SetModel(poModel);
    if (!oTabbed.AddPage(poMap, StringC(APPL_TYPE, TT_SUV_MAP_TOK)))
    {
        // The caller gets null after a refusal, so it never holds a map page that the screen does
        // not have.
        UTL_ASSERT_TEXT(pszFailure);
        return nullptr;
    }
    return poMap;
}

void OnResultPageSelected(short nPageIndex, SuvMapControllerC* poMap)
{
    // Only the low byte of the index is compared: 0x0102 counts as the map page just as 2 does.
    // The null test covers a map page that was refused when the screen was built.
    if ((nPageIndex & 0xff) == PAGE_Map && poMap != nullptr)
    {
        poMap->OnMapPageShown();
    }
}

ResultPageControllerC::ResultPageControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
}

void ResultPageControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    (void)lCtrlId;
    CloseOnQuit(*this, lExitCode);
}

bool ResultPageControllerC::TestControllerFlags(unsigned long ulFlag) const
{
    return IsPageControllerFlag(ulFlag);
}

TriResSummaryControllerC::TriResSummaryControllerC(SurVolModelC* poModel) : ResultPageControllerC(poModel)
{
    AddDialog(DLG_Summary, new TriResSummaryDialogC(poModel), true);
}

TriResDetailsControllerC::TriResDetailsControllerC(SurVolModelC* poModel) : ResultPageControllerC(poModel)
{
    AddDialog(DLG_Details, new TriResDetailsDialogC(poModel), true);
}

TriResTabbedControllerC::TriResTabbedControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("TabbedControllerC::SetModel(pModel)");
    }
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    // The dialog's title is read back from the controller, so the controller's own title has to be
    // set first.
    GetTabbedDialog()->SetTitle(GetTitle());
    m_pTriResSummaryCtrl = new TriResSummaryControllerC(poModel);
    if (!AddPage(m_pTriResSummaryCtrl, StringC(APPL_TYPE, TT_SUV_SUMMARY_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_pTriResSummaryCtrl, StringC(ODM::DbApplicationC::AT_Terravol, TT_SUV_SUMMARY_TOK))");
        // A refused page is forgotten, so a member that is not null stands for a page the screen
        // accepted.
        m_pTriResSummaryCtrl = nullptr;
    }
    m_pTriResDetailsCtrl = new TriResDetailsControllerC(poModel);
    if (!AddPage(m_pTriResDetailsCtrl, StringC(APPL_TYPE, TT_SUV_DETAILS_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_pTriResDetailsCtrl, StringC(ODM::DbApplicationC::AT_Terravol, TT_SUV_DETAILS_TOK))");
        m_pTriResDetailsCtrl = nullptr;
    }
    m_pTriResMapCtrl = AddResultMapPage(
        *this, poModel, "AddPage(m_pTriResMapCtrl, StringC(ODM::DbApplicationC::AT_Terravol, TT_SUV_MAP_TOK))");
    // The Continue text is looked up under application 0, the two store texts under this
    // application's type.
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Continue), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F3, {StringC(APPL_TYPE, TOK_StoreDtm), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F4, {StringC(APPL_TYPE, TOK_StoreDxf), 0xFFFF, true, this});
}

TriResTabbedControllerC::~TriResTabbedControllerC() = default;

SurVolModelC* TriResTabbedControllerC::GetSurVolModel() const
{
    // The cast gives null for a missing model and also for a model of another type; both are
    // asserted and null goes back to the caller.
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

void TriResTabbedControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Quit is tested before the ids, so a store that ends with quit closes the whole screen and
    // never returns to the summary.
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
        return;
    }
    if (lCtrlId == TRP_StoreToDtm || lCtrlId == TRP_StoreToDxf)
    {
        // Removing the controller frees its id, so the next F3 or F4 press finds none there and
        // builds a new one.
        RemoveController(lCtrlId);
        if (IsActive())
        {
            // Called directly to bring the summary back, and only while this screen is itself
            // active.
            OnControllerActivated();
        }
    }
}

void TriResTabbedControllerC::OnControllerActivated()
{
    // The page is chosen before the base class handles the activation, so each activation starts
    // on the summary, whichever page was shown last.
    SelectPage(PAGE_Summary);
    GUI::TabbedControllerC::OnControllerActivated();
}

void TriResTabbedControllerC::OnPageSelected(short nPageIndex, long lValue)
{
    // The map is refreshed before the base class handles the page change.
    OnResultPageSelected(nPageIndex, m_pTriResMapCtrl);
    GUI::TabbedControllerC::OnPageSelected(nPageIndex, lValue);
}

void TriResTabbedControllerC::OnF1Pressed()
{
    Close(GUI::EC_KEY_CONT);
}

void TriResTabbedControllerC::OnF3Pressed()
{
    // A controller still registered under the id is used again; adding a second one under the same
    // id is avoided.
    if (GetController(TRP_StoreToDtm) == nullptr)
    {
        m_pStoreDtmCtrl = new StoreDtmControllerC(GetSurVolModel());
        if (!AddController(TRP_StoreToDtm, m_pStoreDtmCtrl, false))
        {
            UTL_ASSERT_TEXT("AddController(TriResTabbedControllerC::TRP_StoreToDtm, m_pStoreDtmCtrl)");
        }
    }
    if (!SetActiveController(TRP_StoreToDtm, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(TriResTabbedControllerC::TRP_StoreToDtm, true)");
    }
}

void TriResTabbedControllerC::OnF4Pressed()
{
    if (GetController(TRP_StoreToDxf) == nullptr)
    {
        m_pStoreDxfCtrl = new StoreDxfControllerC(GetSurVolModel());
        if (!AddController(TRP_StoreToDxf, m_pStoreDxfCtrl, false))
        {
            UTL_ASSERT_TEXT("AddController(TRP_StoreToDxf, m_pStoreDxfCtrl)");
        }
    }
    if (!SetActiveController(TRP_StoreToDxf, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(TRP_StoreToDxf, true)");
    }
}
} // namespace SUV
