/*
 * Lets the surveyor pick one segment of the chosen reference line, on a segment page or on a map
 * page. Both pages share one SelectSegmentModelC, which LoadLine fills from the data job on
 * activation, and F4 and F5 step through the segments in it. Results return to RefLineModelC in
 * two parts: F1 writes the segment's chainage, distance and length, and deactivation writes
 * direction, segment count and, after a continue, the segment number. The active page decides what
 * F3 does and which page is refreshed.
 */
#include "REF_SelectSegmentController.h"

#include "REF_ConfigModel.h"
#include "REF_DefineLinePageController.h"
#include "REF_DefinitionKeys.h"
#include "REF_RefLineAppl.h"
#include "REF_RefLineModel.h"
#include "REF_SelectSegmentModel.h"
#include "REF_SelectSegmentTabMapDialog.h"
#include "REF_SelectSegmentTabSegmentDialog.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "GMP/PolycurveC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_TITLE = 295;
constexpr unsigned long K_OK_TOK = 5457;
constexpr unsigned long K_RL_SHIFTS_TOK = 280;
constexpr unsigned long K_REVRS_TOK = 319;
constexpr unsigned long K_RL_SEGMENT_MINUS_TOK = 292;
constexpr unsigned long K_RL_SEGMENT_PLUS_TOK = 291;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned long TT_RL_SEGMENT_TOK = 282;
constexpr unsigned long TT_RL_MAP_TOK = 28;
constexpr unsigned long TOK_MAP_HINT = 314;
constexpr long DLG_PAGE = 1;

// Calls such as Close or SetItemVal are passed in as the argument, so they are carried out
// whatever the assertion does. A failure is only reported and the caller goes on, so this suits
// steps whose failure need not stop the method.
void Check(bool bDone, const char* pszAssertion)
{
    if (!bDone)
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}
} // namespace

SelectSegmentControllerC::SelectSegmentControllerC(RefLineApplC* poApplication, RefLineModelC* poModel)
    : m_poApplication(poApplication), m_poRefLineModel(poModel)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

SelectSegmentControllerC::~SelectSegmentControllerC()
{
    // Gives back the reference taken in Setup. The pointer is null when Setup returned early for
    // want of a reference line model.
    if (m_poSelectSegmentModel != nullptr)
    {
        m_poSelectSegmentModel->Release();
    }
}

void SelectSegmentControllerC::Setup()
{
    SetTitle(StringC(REFLINE_TEXTS, TOK_TITLE));
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_OK_TOK));
    SetF3(PAGE_Segment);
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(REFLINE_TEXTS, K_RL_SEGMENT_MINUS_TOK));
    SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(REFLINE_TEXTS, K_RL_SEGMENT_PLUS_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
    if (m_poRefLineModel == nullptr)
    {
        return;
    }
    m_poSelectSegmentModel = new SelectSegmentModelC();
    // This controller holds its own reference, because it uses the model itself besides handing it
    // to both pages.
    m_poSelectSegmentModel->AddRef();
    // The pages are made on the data job as it is now.
    ABL::JobHelperC* poJob = m_poRefLineModel->GetJobHelper();
    if (!poJob->IsOpen())
    {
        poJob->Open(ABL::JobHelperC::JUT_DataJob);
    }
    m_poSegmentDialog = new SelectSegmentTabSegmentDialogC(m_poSelectSegmentModel);
    Check(AddPage(new DefineLinePageControllerC(DLG_PAGE, m_poSegmentDialog), StringC(REFLINE_TEXTS, TT_RL_SEGMENT_TOK)),
          "poTabbedDialog->AddPage(m_poSegmentDialog, StringC(ODM::DbApplicationC::AT_ReferenceLine, TT_RL_SEGMENT_TOK))");
    // The map page gets the database open at this moment. LoadLine closes and reopens the job
    // later, so OnControllerActivated hands over the database again.
    m_poMapDialog = new SelectSegmentTabMapDialogC(m_poSelectSegmentModel, poJob->GetDatabase());
    Check(AddPage(new DefineLinePageControllerC(DLG_PAGE, m_poMapDialog), StringC(REFLINE_TEXTS, TT_RL_MAP_TOK)),
          "poTabbedDialog->AddPage(m_poMapDialog, StringC(ODM::DbApplicationC::AT_ReferenceLine, TT_RL_MAP_TOK))");
    GUI::TabbedControllerC::Setup();
}

void SelectSegmentControllerC::SetF3(short nPage)
{
    // The label must follow the same page test as OnF3Pressed: reversing on the map page, shifts
    // otherwise.
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(REFLINE_TEXTS, nPage == PAGE_Map ? K_REVRS_TOK : K_RL_SHIFTS_TOK));
}

// Reads the chosen line from the data job and fills the segment model with it. True means that the
// model is ready for the pages. On false the caller must not go on with the activation; without a
// line id or after a database error the page has also been closed with EC_KEY_ESC.
bool SelectSegmentControllerC::LoadLine()
{
    ABL::JobHelperC* poJob = m_poRefLineModel->GetJobHelper();
    // An open helper may still be on an earlier job, so it is closed and opened again on the
    // current data job. Database pointers taken from it before this must not be used afterwards.
    if (poJob->IsOpen())
    {
        poJob->Close();
    }
    poJob->Open(ABL::JobHelperC::JUT_DataJob);
    ODM::DbDatabaseC* poDatabase = poJob->GetDatabase();
    StringC strLineName;
    if (poDatabase == nullptr || !m_poRefLineModel->GetItemVal(RefLineModelC::MI_LINE_NAME, strLineName))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    long lLineId = 0;
    Check(m_poRefLineModel->GetItemVal(RefLineModelC::MI_LINE_INDEX, lLineId),
          "m_poRefLineModel->GetItemVal(m_poRefLineModel->MI_LINE_INDEX, ulUniqueLineId)");
    // SelectJobControllerC sets the index to 0 whenever jobs are taken over, so 0 means that no
    // line has been chosen since.
    if (lLineId == 0)
    {
        Check(Close(GUI::EC_KEY_ESC), "Close(EC_KEY_ESC)");
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<GMP::GeometryBaseC> spShape;
    try
    {
        // The guard lives only as long as the try block. On a database error it is destroyed
        // before the handler runs, so the transaction is not held while the error box is open.
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        ODM::DbFeatureC oFeature;
        if (!poDatabase->LoadFeature(ODM::DbObjectC(poDatabase, ODM::OK_Feature, static_cast<unsigned long>(lLineId)),
                                     oFeature))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // The counted pointer keeps the shape alive after oFeature goes out of scope at the end of
        // the block.
        spShape = oFeature.GetShape();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Told by the job's box; the step goes back to the line as without a line, where
        // the surveyor can try again, instead of standing without a page.
        ABL::ShowDbErrorMessage(oError);
        Check(Close(GUI::EC_KEY_ESC), "Close(EC_KEY_ESC)");
        return false;
    }
    // Segments exist only on a polycurve. A missing shape or one of another type makes the cast
    // null and ends the loading.
    GMP::RefCountPtrC<GMP::PolycurveC> spLine(dynamic_cast<GMP::PolycurveC*>(spShape.Get()));
    if (!spLine)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (spLine->GetSegmentCount() == 0)
    {
        UTL_ASSERT_TEXT("ulSegmentCount > 0");
    }
    // Segment numbers count from 1, so the first segment is the starting value, not 0.
    long lSegment = 1;
    double dStartChainage = 0.0;
    m_poRefLineModel->GetItemVal(RefLineModelC::MI_SEGMENT_INDEX, lSegment);
    m_poRefLineModel->GetItemVal(RefLineModelC::MI_LINE_START_CHAINAGE, dStartChainage);
    const ConfigModelC* poConfig = m_poRefLineModel->GetConfigModel();
    Check(m_poSelectSegmentModel->SetItemVal(SelectSegmentModelC::ID_LINE, strLineName),
          "m_poSelectSegmentModel->SetItemVal(SelectSegmentModelC::ID_LINE, pwcLineName)");
    m_poSelectSegmentModel->SetReverse(m_poRefLineModel->IsReverseLine());
    m_poSelectSegmentModel->SetLine(spLine);
    m_poSelectSegmentModel->SetSegmentNo(static_cast<unsigned long>(lSegment));
    // Chainage mode 0 is the one that shows chainages; without a config model they are not shown.
    m_poSelectSegmentModel->SetShowChainage(poConfig != nullptr && poConfig->GetChainageMode() == 0);
    m_poSelectSegmentModel->SetStartChainage(dStartChainage);
    // Has to come last, so that the update works on the line, direction, segment number and start
    // chainage set just above.
    m_poSelectSegmentModel->UpdateSegmentInfo();
    return true;
}

void SelectSegmentControllerC::OnControllerActivated()
{
    if (m_poSelectSegmentModel == nullptr || m_poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // LoadLine has dealt with its own failure by now, so the pages are not activated on a model
    // that was not filled.
    if (!LoadLine())
    {
        return;
    }
    if (m_poMapDialog != nullptr)
    {
        m_poMapDialog->SetDatabase(m_poRefLineModel->GetJobHelper()->GetDatabase());
    }
    GUI::TabbedControllerC::OnControllerActivated();
}

void SelectSegmentControllerC::OnControllerDeactivated(long lExitCode)
{
    if (m_poRefLineModel != nullptr && m_poSelectSegmentModel != nullptr)
    {
        // Direction and segment count go back on any exit code, the segment number only on a
        // continue. Entering with segment 2, stepping to 3 and leaving with ESC keeps 2 in the
        // reference line model, and LoadLine starts there next time.
        m_poRefLineModel->SetReverseLine(m_poSelectSegmentModel->IsReverse());
        Check(m_poRefLineModel->SetItemVal(RefLineModelC::MI_NUMBER_OF_SEGMENTS,
                                           static_cast<long>(m_poSelectSegmentModel->GetSegmentCount())),
              "SetItemVal(MI_NUMBER_OF_SEGMENTS, GetSegmentCount())");
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            Check(m_poRefLineModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX,
                                               static_cast<long>(m_poSelectSegmentModel->GetSegmentNo())),
                  "SetItemVal(MI_SEGMENT_INDEX, ulSegmentNo)");
        }
    }
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
}

void SelectSegmentControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    // Remembered because F1, F3 and ShowChanged all depend on which page is in front.
    m_nActivePage = nNewPage;
    SetF3(nNewPage);
    if (nNewPage == PAGE_Map)
    {
        GUI::ShowInfoMessage(REFLINE_TEXTS, TOK_MAP_HINT);
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

void SelectSegmentControllerC::ShowChanged()
{
    // The segment's values are worked out anew before a page is refreshed, otherwise the page
    // would show the new number with the old segment's data.
    m_poSelectSegmentModel->UpdateSegmentInfo();
    if (m_nActivePage == PAGE_Map && m_poMapDialog != nullptr)
    {
        m_poMapDialog->SelectCurrentSegment();
    }
    else if (m_poSegmentDialog != nullptr)
    {
        m_poSegmentDialog->UpdateCtrls();
    }
}

void SelectSegmentControllerC::OnF4Pressed()
{
    const unsigned long ulNo = m_poSelectSegmentModel->GetSegmentNo();
    // Stops at the first segment: 3 becomes 2, while 1 stays and nothing is redrawn. The test also
    // keeps the unsigned number from running below zero.
    if (ulNo >= 2)
    {
        m_poSelectSegmentModel->SetSegmentNo(ulNo - 1);
        ShowChanged();
    }
}

void SelectSegmentControllerC::OnF5Pressed()
{
    const unsigned long ulNo = m_poSelectSegmentModel->GetSegmentNo();
    // The counterpart of F4, without wrapping round: of five segments, 4 becomes 5 and 5 stays.
    if (ulNo < m_poSelectSegmentModel->GetSegmentCount())
    {
        m_poSelectSegmentModel->SetSegmentNo(ulNo + 1);
        ShowChanged();
    }
}

void SelectSegmentControllerC::OnF1Pressed()
{
    if (m_poRefLineModel != nullptr && m_poSelectSegmentModel != nullptr)
    {
        // Entries on the segment page are stored first, because the values handed over below are
        // read from the segment model.
        if (m_nActivePage == PAGE_Segment && m_poSegmentDialog != nullptr)
        {
            m_poSegmentDialog->StoreCtrls();
        }
        // These items may not exist yet in the reference line model, so they are declared as reals
        // before values are set on them. The segment number is not among them;
        // OnControllerDeactivated writes it when the page closes with EC_KEY_CONT.
        m_poRefLineModel->DeclareMissingItems(
            {REF_LINE_ITEM(MI_DEFINED_CHAINAGE, VT_Real), REF_LINE_ITEM(MI_DEFINED_DIST_ALONG_LINE, VT_Real),
             REF_LINE_ITEM(MI_SEGMENT_START_DIST, VT_Real), REF_LINE_ITEM(MI_SEGMENT_REF_DIST, VT_Real),
             REF_LINE_ITEM(MI_SEGMENT_LENGTH, VT_Real)});
        double dStartChainage = 0.0;
        double dStartDistance = 0.0;
        double dLength = 0.0;
        m_poSelectSegmentModel->GetItemVal(SelectSegmentModelC::ID_STARTCHAINAGE, dStartChainage);
        m_poSelectSegmentModel->GetItemVal(SelectSegmentModelC::ID_STARTDISTANCE, dStartDistance);
        m_poSelectSegmentModel->GetItemVal(SelectSegmentModelC::ID_SEGMENTLENGTH, dLength);
        Check(m_poRefLineModel->SetItemVal(RefLineModelC::MI_DEFINED_CHAINAGE, dStartChainage),
              "SetItemVal(MI_DEFINED_CHAINAGE, dStartChainage)");
        Check(m_poRefLineModel->SetItemVal(RefLineModelC::MI_SEGMENT_START_DIST, dStartDistance),
              "SetItemVal(MI_SEGMENT_START_DIST, dStartDistance)");
        // Emptied rather than set to 0.0, so that a reference distance from an earlier segment
        // does not remain and no distance is claimed for the new one.
        m_poRefLineModel->SetItemEmpty(RefLineModelC::MI_SEGMENT_REF_DIST);
        Check(m_poRefLineModel->SetItemVal(RefLineModelC::MI_SEGMENT_LENGTH, dLength),
              "SetItemVal(MI_SEGMENT_LENGTH, dLength)");
        // Belongs with the defined chainage above: the chainage of the segment's start is paired
        // with the distance 0.0.
        Check(m_poRefLineModel->SetItemVal(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE, 0.0),
              "SetItemVal(MI_DEFINED_DIST_ALONG_LINE, 0.0)");
    }
    Check(Close(GUI::EC_KEY_CONT), "Close(EC_KEY_CONT)");
}

void SelectSegmentControllerC::OnF3Pressed()
{
    if (m_nActivePage == PAGE_Map)
    {
        if (m_poMapDialog == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        m_poMapDialog->Reverse();
        return;
    }
    OpenShifts(*this, CTLR_Shifts, m_poRefLineModel, false);
}

void SelectSegmentControllerC::OnShiftF2Pressed()
{
    OpenConfig(*this, CTL_Config, m_poApplication, m_poRefLineModel);
}

void SelectSegmentControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::TabbedControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CTL_Config)
    {
        // The closed settings controller is removed so that SHIFT F2 can open a new one under the
        // same id.
        RemoveController(CTL_Config);
        const ConfigModelC* poConfig = m_poRefLineModel == nullptr ? nullptr : m_poRefLineModel->GetConfigModel();
        // The settings may have changed the chainage mode, so it is read again just as in
        // LoadLine, and the segment page is redrawn to match without loading the line again.
        m_poSelectSegmentModel->SetShowChainage(poConfig != nullptr && poConfig->GetChainageMode() == 0);
        if (m_poSegmentDialog != nullptr)
        {
            m_poSegmentDialog->UpdateCtrls();
        }
    }
}
} // namespace REF
