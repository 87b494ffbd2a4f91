/*
 * Runs the input page and the map page of one segment and stores what they hold. The two pages
 * meet in the exchange record, filled on the way to the map and read on the way back. A store
 * imports the map's points, checks, writes the input to the model, stores, and only then moves the
 * ids on. The entry mode and the model's continue flag together decide whether a segment starts a
 * new line or is appended, and what F1 and F4 do afterwards.
 */
#include "DDN_SegmentTabController.h"

#include "DDN_Application.h"
#include "DDN_LineNewMapView.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_SegmentPageController.h"
#include "DDN_SegmentPointPageDlg.h"
#include "DDN_Util.h"

#include "ABL/MessageBoxC.h"
#include "ABL/PointIdModelC.h"
#include "GUI/ApplicationC.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_Store = 5645;
constexpr unsigned long TOK_Done = 7500;
constexpr unsigned long TOK_Next = 7067;
constexpr unsigned long TOK_NotComputed = 12;
constexpr long MSG_NotComputed = 465;
} // namespace

SegmentTabControllerC::SegmentTabControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel,
                                             unsigned long ulTitle)
{
    const GUI::BusyIndicatorC oBusy(true);
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poDMDataNewModel");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    DMDataNewModelDataC& oData = *poModel->GetModelData();
    // Two modes fix the flag on every start. In the others it keeps its value, which is how a
    // polyline remembers after its first segment, through OnF4Pressed, that the next one continues
    // it.
    if (oData.m_lEntryMode == DMDataNewApplC::EM_LineOrArc)
        oData.m_bContinueLine = false;
    else if (oData.m_lEntryMode == DMDataNewApplC::EM_ExtendLine)
        oData.m_bContinueLine = true;
    if (poApplication == nullptr)
        UTL_ASSERT_TEXT("poApplication != 0");
    SetTitle(StringC(TEXTS, ulTitle));
    // Has to come before the exchange is given its database below, which passes on whatever job
    // the model holds at that point.
    UseDataJobWhenNone(oData);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, oData.m_lEntryMode == DMDataNewApplC::EM_LineOrArc ? TOK_Store : TOK_Done));
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, TOK_Next));
    auto* poExchange = new STO::ManageReferenceNewEditModelC();
    m_oExchange.SetModel(poExchange);
    poExchange->SetDatabase(oData.m_poDatabase);
}

SegmentTabControllerC::~SegmentTabControllerC() = default;

void SegmentTabControllerC::AddPages(SegmentPageControllerC* poPageController)
{
    m_poPageController = poPageController;
    m_poMapController = new LineNewMapViewControllerC(GetExchangeModel());
    // Copied once. OnF4Pressed changes the flag only when it is about to close this controller, so
    // the map's copy does not fall behind.
    m_poMapController->SetContinueLine(GetDataNewModel()->GetModelData()->m_bContinueLine);
    AddInputAndMapPages(*this, m_poPageController, m_poMapController);
}

void SegmentTabControllerC::Setup()
{
    // The map's layers exist before the page is first shown.
    if (m_poMapController != nullptr)
        m_poMapController->PrepareActivation();
    GUI::TabbedControllerC::Setup();
}

DMDataNewModelC* SegmentTabControllerC::GetDataNewModel() const { return dynamic_cast<DMDataNewModelC*>(GetModel()); }

STO::ManageReferenceNewEditModelC* SegmentTabControllerC::GetExchangeModel() const
{
    return dynamic_cast<STO::ManageReferenceNewEditModelC*>(m_oExchange.GetModel());
}

void SegmentTabControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    SegmentPointPageDlgC* poPage = m_poPageController == nullptr ? nullptr : m_poPageController->GetPointPage();
    if (nNewPage == PAGE_Map && poPage != nullptr && m_poMapController != nullptr)
    {
        // Export first: the map works on the exchange record, and its edited point comes from the
        // active point set there. The import below is tied to coming from the map, so that the
        // first showing of the input page does not read an unfilled record.
        poPage->ExportToExchange();
        m_poMapController->SelectEditedPoint();
    }
    else if (nNewPage == PAGE_Input && nPreviousPage == PAGE_Map && poPage != nullptr)
    {
        poPage->ImportFromExchange();
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

long SegmentTabControllerC::CheckInput()
{
    if (m_poPageController == nullptr)
        return SegmentPointPageDlgC::CHK_Invalid;
    GUI::BaseCtrlC* poFocus = nullptr;
    const long lResult = m_poPageController->CheckInput(&poFocus);
    if (lResult != SegmentPointPageDlgC::CHK_Valid)
    {
        // The input page is brought forward before the focus is set, since the store may have been
        // started from the map. A null focus means no single line is to blame.
        SelectPage(PAGE_Input);
        if (poFocus != nullptr && m_poPageController->GetPointPage() != nullptr)
            m_poPageController->GetPointPage()->SetFocus(poFocus->GetId());
    }
    return lResult;
}

bool SegmentTabControllerC::Store()
{
    const GUI::BusyIndicatorC oBusy(true);
    if (GetDataNewModel() == nullptr || m_poPageController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poDmDataNewModel");
        return false;
    }
    // Points picked on the map reach the input lines before they are checked.
    if (GetTabbedDialog()->GetActivePageIndex() == PAGE_Map && m_poPageController->GetPointPage() != nullptr)
        m_poPageController->GetPointPage()->ImportFromExchange();
    if (CheckInput() != SegmentPointPageDlgC::CHK_Valid)
        return false;
    m_poPageController->StoreInput();
    ODM::DbObjectC oEndPoint;
    ODM::DbObjectC oNewLine;
    // StoreEntry fills both references. On failure the method leaves before AfterStore, so ids and
    // last end point stay as they were and the surveyor can try again.
    if (!StoreTogether([&] { return StoreEntry(oEndPoint, oNewLine); }))
        return false;
    AfterStore(oEndPoint, oNewLine);
    return true;
}

// Three ways to store: a new line; for a polyline, an addition to the line last stored; otherwise
// an addition to the line chosen for extending. oNewLine is set only in the first, and AfterStore
// relies on its being null for an appended segment.
bool SegmentTabControllerC::StoreSegment(const GMP::SegmentC& oSegment, ODM::DbObjectC& oNewLine) const
{
    DMDataNewModelC* poModel = GetDataNewModel();
    const DMDataNewModelDataC& oData = *poModel->GetModelData();
    if (!oData.m_bContinueLine)
    {
        oNewLine = StoreNewLine(poModel->GetLineIdModel()->GetPointId(), oSegment, oData.m_poDatabase);
        return !oNewLine.IsNull();
    }
    if (oData.m_lEntryMode == DMDataNewApplC::EM_Polyline)
        return AppendToLastLine(oSegment, oData);
    return AppendToLine(oSegment, oData.m_oRefExtendLine);
}

// Only what the job now holds moves the ids on and is offered next.
void SegmentTabControllerC::AfterStore(const ODM::DbObjectC& oEndPoint, const ODM::DbObjectC& oNewLine)
{
    DMDataNewModelC* poModel = GetDataNewModel();
    DMDataNewModelDataC& oData = *poModel->GetModelData();
    // For an appended segment the last line's id and reference still hold; only the end point
    // moves.
    if (!oNewLine.IsNull())
    {
        // Must be read before OnEntryStored, which advances the same id model. After storing line
        // L7, m_strLastLineId is L7 while the model goes on to offer L8, or a later id if the job
        // already has L8.
        oData.m_strLastLineId = poModel->GetLineIdModel()->GetPointId();
        oData.m_oRefLastNewLine = oNewLine;
    }
    oData.m_oRefLastEndPoint = oEndPoint;
    m_poPageController->OnEntryStored(!oNewLine.IsNull());
}

void SegmentTabControllerC::ShowComputeError()
{
    ABL::MessageBoxC(0, MSG_NotComputed, TEXTS, TOK_NotComputed, GUI::MessageDialogC::BTN_Ok).Run();
}

void SegmentTabControllerC::OnF1Pressed()
{
    // A refused or failed store keeps the pages open with the input still in them.
    if (!Store())
        return;
    ShowStoreMessage(GetDataNewModel()->GetModelData()->m_strLastLineId, SK_Line);
    OnFinished();
    if (!Close(GUI::EC_KEY_CONT))
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
}

void SegmentTabControllerC::OnF4Pressed()
{
    if (!Store())
        return;
    DMDataNewModelDataC& oData = *GetDataNewModel()->GetModelData();
    // Single lines and arcs keep this controller open for the next one: the id line is refreshed
    // with the id AfterStore moved on to, and the map, if showing, selects its edited point again.
    if (oData.m_lEntryMode == DMDataNewApplC::EM_LineOrArc)
    {
        ShowStoreMessage(oData.m_strLastLineId, SK_Line);
        if (m_poPageController->GetPointPage() != nullptr)
            m_poPageController->GetPointPage()->ShowIds();
        if (GetTabbedDialog()->GetActivePageIndex() == PAGE_Map && m_poMapController != nullptr)
            m_poMapController->SelectEditedPoint();
        return;
    }
    // The first segment of a polyline arrives with the flag false: its new line id is reported and
    // the flag set. The second arrives with it true, is appended, and gets a message without an
    // id.
    if (!oData.m_bContinueLine)
    {
        ShowStoreMessage(oData.m_strLastLineId, SK_Line);
        oData.m_bContinueLine = true;
    }
    else
    {
        ShowStoreMessage(StringC(), SK_Appended);
    }
    // A code of its own, different from F1's EC_KEY_CONT, lets the owner tell a stored segment
    // with more to follow from a finished entry.
    if (!Close(EC_SegmentStored))
        UTL_ASSERT_TEXT("Close(1001)");
}
} // namespace DDN
