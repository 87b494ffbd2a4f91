/*
 * Builds the page on which a new line is keyed in and carries its values between the controls, the
 * shared model and the exchange record. The chosen method decides which input lines the
 * constructor adds, and the other methods read it again from the model, so it has to stay the same
 * while the page lives. UpdateCtrls fills the controls from the model and StoreCtrls writes them
 * back. CheckInput and UpdateLength store first, so that they work on what is on the screen.
 */
#include "DDN_LinePointPageDlg.h"

#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_Util.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "GMP/LineC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ConfigC.h"
#include "GUI/EditAngleCtrlC.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
using Kind = GUI::ComboLineCtrlC;
constexpr unsigned long TOK_Start = 4854;
constexpr unsigned long TOK_End = 4853;
constexpr unsigned long TOK_AzimuthGon = 4016;
constexpr unsigned long TOK_Azimuth = 5047;
constexpr unsigned long TOK_Distance = 4852;
constexpr unsigned long TOK_Zenith = 4712;
constexpr unsigned long TOK_HeightDifference = 4713;
constexpr short DF_Azimuth = 3;

// Finds the numeric input a line carries by trying distance, then azimuth, then plain angle. Null
// comes back for a null line, which lets Value and SetValue take ids of lines that the current
// method did not add.
GUI::ComboLineNumberInputC* Number(const GUI::ComboLineCtrlC* poLine)
{
    if (poLine == nullptr)
        return nullptr;
    if (GUI::ComboLineNumberInputC* poInput = poLine->GetDistanceInputCtrl())
        return poInput;
    if (GUI::ComboLineNumberInputC* poInput = poLine->GetAngleAzInputCtrl())
        return poInput;
    return poLine->GetAngleInputCtrl();
}
} // namespace

// The order of the Add calls is the order in which the page is built. Without a model nothing is
// added, as the method that selects the lines is unknown.
LinePointPageDlg::LinePointPageDlg(DMDataNewModelC* poModel, STO::ManageReferenceNewEditModelC* poExchange)
    : SegmentPointPageDlgC(poModel, poExchange)
{
    if (poModel == nullptr)
        return;
    AddLineIdLine();
    AddPointLine(LINE_Start, TOK_Start);
    FixContinuedLines();
    const long lMethod = GetMethod();
    if (lMethod == LM_TwoPoints)
    {
        AddPointLine(LINE_End, TOK_End);
        AddLengthLine();
        return;
    }
    const bool bAzimuth = GUI::ConfigC::Instance()->GetDirectionFormat() == DF_Azimuth;
    AddNumberLine(LINE_Azimuth, Kind::IC_AngleAz, 0, bAzimuth ? TOK_AzimuthGon : TOK_Azimuth)
        ->GetAngleAzInputCtrl()
        ->SetUnitText(GUI::EditAngleCtrlC::UnitText());
    // The range leaves out zero and negative distances, because the end point is computed from
    // direction and distance. The height difference further down may be negative, for an end point
    // lower than the start.
    AddNumberLine(LINE_Distance, Kind::IC_Distance, 0, TOK_Distance)->GetDistanceInputCtrl()->SetRange(0.001, 50000.0);
    // The zenith angle is read in the configured angle unit, not as a grade: a level line
    // typed as 100 gon must not fall by its length.
    if (lMethod == LM_AzimuthZenith)
        AddNumberLine(LINE_Zenith, Kind::IC_Angle, 0, TOK_Zenith)
            ->GetAngleInputCtrl()
            ->SetUnitText(GUI::EditAngleCtrlC::UnitText());
    else
        AddNumberLine(LINE_HeightDifference, Kind::IC_Distance, 0, TOK_HeightDifference)
            ->GetDistanceInputCtrl()
            ->SetRange(-10000.0, 10000.0);
    // Reached only by the methods that compute the end point: it is a new point and needs an id,
    // whereas two points picks an existing one.
    AddEndPointIdLine();
}

// Falls back to two points when there is no model.
long LinePointPageDlg::GetMethod() const
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    return poModel == nullptr ? LM_TwoPoints : poModel->m_lLineMethod;
}

// Gives 0.0 for a line the page does not have, so a caller cannot tell a missing line from a typed
// zero.
double LinePointPageDlg::Value(long lId) const
{
    const GUI::ComboLineNumberInputC* poInput = Number(Line(lId));
    return poInput == nullptr ? 0.0 : poInput->GetValue();
}

void LinePointPageDlg::SetValue(long lId, double dValue) const
{
    if (GUI::ComboLineNumberInputC* poInput = Number(Line(lId)))
        poInput->SetValue(dValue);
}

void LinePointPageDlg::UpdateCtrls()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    const DMDataNewModelDataC& oData = *poModel->GetModelData();
    // A continued line starts where the last one ended.
    const bool bFromLast = IsContinued() && ChooseLastEnd();
    // The default start is used for a new line and also for a continued one whose last end could
    // not be chosen.
    if (!bFromLast)
        Choose(LINE_Start, GetDefault(0));
    // The defaults move up by one when the start is already taken: normally start gets default 0
    // and end default 1, but after a last end the end point gets default 0.
    if (GetMethod() == LM_TwoPoints)
        Choose(LINE_End, bFromLast ? GetDefault(0) : GetDefault(1));
    else
    {
        // All four values are set without asking for the method. The page has either the zenith
        // line or the height difference line, and SetValue ignores the absent one.
        SetValue(LINE_Azimuth, oData.m_oLineInput.m_dAzimuth);
        SetValue(LINE_Distance, oData.m_oLineInput.m_dDistance);
        SetValue(LINE_Zenith, oData.m_oLineInput.m_dZenithAngle);
        SetValue(LINE_HeightDifference, oData.m_oLineInput.m_dHeightDifference);
    }
    ShowIds();
    // Has to come after the controls are filled: for two points it stores them into the model, and
    // would otherwise overwrite the input with what they showed before.
    UpdateLength();
}

void LinePointPageDlg::StoreCtrls()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    // Only the fields of the current method are written. A zenith angle entered earlier therefore
    // survives an entry by height difference and is offered again later.
    LineInputC& oInput = poModel->GetModelData()->m_oLineInput;
    oInput.m_oRefStartPoint = ChosenPoint(LINE_Start);
    if (GetMethod() == LM_TwoPoints)
        oInput.m_oRefEndPoint = ChosenPoint(LINE_End);
    else
    {
        oInput.m_dAzimuth = Value(LINE_Azimuth);
        oInput.m_dDistance = Value(LINE_Distance);
        if (GetMethod() == LM_AzimuthZenith)
            oInput.m_dZenithAngle = Value(LINE_Zenith);
        else
            oInput.m_dHeightDifference = Value(LINE_HeightDifference);
    }
    SegmentPointPageDlgC::StoreCtrls();
}

void LinePointPageDlg::UpdateLength()
{
    if (GetMethod() != LM_TwoPoints)
        return;
    // ComputeLine reads the model's input and not the controls, so the points just chosen must be
    // stored before it runs.
    StoreCtrls();
    GMP::LineC oLine;
    const bool bMade = ComputeLine(LM_TwoPoints, GetDataNewModel()->GetModelData()->m_oLineInput, oLine);
    ShowLength(bMade, bMade ? oLine.GetLength() : 0.0);
}

// Checks in a fixed order and returns the first failure: end point id (not for two points), line
// id, then the points. Each check is handed ppoFocus.
long LinePointPageDlg::CheckInput(GUI::BaseCtrlC** ppoFocus)
{
    if (GetDataNewModel() == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
        return CHK_Invalid;
    }
    StoreCtrls();
    const long lMethod = GetMethod();
    if (lMethod != LM_TwoPoints)
    {
        if (const long lResult = CheckEndPointId(ppoFocus); lResult != CHK_Valid)
            return lResult;
    }
    if (const long lResult = CheckLineId(ppoFocus); lResult != CHK_Valid)
        return lResult;
    std::vector<GMP::Point3DC> vecRead;
    // By direction only the start is checked, since the end point does not exist yet.
    return CheckPoints(lMethod == LM_TwoPoints ? std::vector<long>{LINE_Start, LINE_End} : std::vector<long>{LINE_Start},
                       ppoFocus, vecRead);
}

void LinePointPageDlg::ExportToExchange()
{
    STO::ManageReferenceNewEditModelC* poExchange = GetExchange();
    if (poExchange == nullptr)
        return;
    const long lMethod = GetMethod();
    // A continued line by direction has its start and computes its end: nothing to pick.
    poExchange->SetPointLayerOff(IsContinued() && lMethod != LM_TwoPoints);
    poExchange->SetArc(0);
    poExchange->SetLineMethod(lMethod);
    ExportPoints();
    if (lMethod == LM_TwoPoints)
        return;
    // Taken from the controls, not from the model, so the exchange record gets what is shown now.
    poExchange->SetAzimuth(Value(LINE_Azimuth));
    poExchange->SetHDistGrid(Value(LINE_Distance));
    if (lMethod == LM_AzimuthDHeight)
        poExchange->SetDHeight(Value(LINE_HeightDifference));
}
} // namespace DDN
