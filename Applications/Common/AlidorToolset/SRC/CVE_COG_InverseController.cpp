/*
 * Computes the azimuth and horizontal distance between two points of the measurement job as their
 * ids are entered, and shows them in two lines that take no focus. Compute does the work for both
 * the observer and F1: it looks the points up in the database and leaves a successful result in
 * m_oInverse. F1 computes afresh, appends the result to the list shared through StoredInverses and
 * closes the dialog.
 */
#include "CVE_COG_InverseController.h"

#include "ABL/DBCommonFunctionsC.h"
#include "ABL/ReportDbError.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/StandardDialogC.h"
#include "MAT/Inverse.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"

namespace CVE_COG
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned short KEY_F1 = 0;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TOK_Title = 364;
constexpr unsigned long TOK_From = 365;
constexpr unsigned long TOK_To = 366;
constexpr unsigned long TOK_Azimuth = 57;
constexpr unsigned long TOK_Distance = 367;
constexpr unsigned long TOK_NoInverse = 368;

GUI::ComboLineCtrlC* NewLine(GUI::StandardDialogC& oDialog, short nKind, long lId, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(nKind, lId);
    poLine->SetLabel(EDITOR_TEXTS, ulToken);
    oDialog.AddCtrl(poLine);
    return poLine;
}

// The plan position of a point of the job by its id; false for an id the job lacks.
bool PointOf(ODM::DbDatabaseC* poJob, const StringC& strId, GMP::Point3DC& oPosition)
{
    if (poJob == nullptr || strId.IsEmpty())
    {
        return false;
    }
    const ODM::DbObjectC oPoint = poJob->FindPoint(strId);
    return !oPoint.IsNull() && ABL::DBCommonFunctionsC::MapTechPoint2GridPoint(oPoint, oPosition, false, false);
}
} // namespace

// The static list outlives the controllers that fill and read it. An append may move its entries,
// so pointers into it must not be kept across one.
std::vector<InverseResultS>& StoredInverses()
{
    static std::vector<InverseResultS> s_vecStored;
    return s_vecStored;
}

InverseControllerC::InverseControllerC(CVE::CVEditorModelC* poModel)
    : m_poModel(poModel), m_oPointObserver(this, &InverseControllerC::OnPointEntered)
{
    SetModel(poModel);
    m_pDialog = new GUI::StandardDialogC();
    m_pDialog->SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    m_pFrom = NewLine(*m_pDialog, GUI::ComboLineCtrlC::IC_String, CTRL_From, TOK_From);
    m_pTo = NewLine(*m_pDialog, GUI::ComboLineCtrlC::IC_String, CTRL_To, TOK_To);
    m_pAzimuth = NewLine(*m_pDialog, GUI::ComboLineCtrlC::IC_AngleAz, CTRL_Azimuth, TOK_Azimuth);
    m_pDistance = NewLine(*m_pDialog, GUI::ComboLineCtrlC::IC_Distance, CTRL_Distance, TOK_Distance);
    m_pAzimuth->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_pDistance->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    // Attached once the four lines exist, since the observer's Compute uses them all.
    m_pFrom->GetSubject().Attach(&m_oPointObserver);
    m_pTo->GetSubject().Attach(&m_oPointObserver);
    AddDialog(DLG_Inverse, m_pDialog, true);
}

InverseControllerC::~InverseControllerC()
{
    m_oPointObserver.DetachAll();
}

void InverseControllerC::OnControllerActivated()
{
    SetFunctionKey(KEY_F1, GUI::TextKey(0, K_CONT_TOK));
    GUI::ControllerC::OnControllerActivated();
}

bool InverseControllerC::Compute()
{
    // Both results are emptied first, so each early return leaves blank lines instead of the
    // values of an earlier pair of points.
    m_pAzimuth->GetAngleAzInputCtrl()->SetEmpty();
    m_pDistance->GetDistanceInputCtrl()->SetEmpty();
    ODM::DbDatabaseC* poJob = m_poModel->GetConfigModel()->m_oMeasJobHelper.GetDatabase();
    GMP::Point3DC oFrom;
    GMP::Point3DC oTo;
    bool bFound = false;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        // The second point is looked up only when the first is found. An empty id, as when just
        // one point has been typed, gives false without a query.
        bFound = PointOf(poJob, m_pFrom->GetShownText(), oFrom) && PointOf(poJob, m_pTo->GetShownText(), oTo);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
        return false;
    }
    double dAzimuth = 0.0;
    double dInclination = 0.0;
    double dSlope = 0.0;
    double dHorizontal = 0.0;
    double dHeight = 0.0;
    // Only X and Y are passed on, so the points' own heights have no effect: plan differences of 3
    // and 4 give a horizontal distance of 5. Two points at one plan position have no azimuth and
    // count as no result.
    const GMP::Point3DC oFromPlan(oFrom.GetX(), oFrom.GetY());
    const GMP::Point3DC oToPlan(oTo.GetX(), oTo.GetY());
    if (!bFound || MAT::Inverse(oFromPlan, oToPlan, dAzimuth, dInclination, dSlope, dHorizontal, dHeight) ==
                       MAT::INV_OnePlanPosition)
    {
        return false;
    }
    m_oInverse.m_dBearing = dAzimuth;
    m_oInverse.m_dHorizDist = dHorizontal;
    m_pAzimuth->GetAngleAzInputCtrl()->SetValue(dAzimuth);
    m_pDistance->GetDistanceInputCtrl()->SetValue(dHorizontal);
    return true;
}

void InverseControllerC::OnPointEntered(long, long)
{
    Compute();
}

void InverseControllerC::OnF1Pressed()
{
    // Computed again so that what is stored belongs to the ids shown now; without a result the
    // dialog stays open.
    if (!Compute())
    {
        GUI::ShowInfoMessage(EDITOR_TEXTS, TOK_NoInverse);
        return;
    }
    StoredInverses().push_back({m_pFrom->GetShownText(), m_pTo->GetShownText(), m_oInverse.m_dBearing,
                                m_oInverse.m_dHorizDist});
    Close(GUI::EC_KEY_CONT);
}
} // namespace CVE_COG
