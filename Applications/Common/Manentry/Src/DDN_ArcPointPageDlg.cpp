#include "DDN_ArcPointPageDlg.h"

#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_Util.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "GMP/CircularArcC.h"
#include "GMP/Result.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/FormatValue.h"
#include "MAT/Inverse.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

#include <cmath>

namespace DDN
{
namespace
{
constexpr unsigned long TOK_Start = 4854;
constexpr unsigned long TOK_Second = 4855;
constexpr unsigned long TOK_End = 4853;
constexpr unsigned long TOK_Radius = 4711;
constexpr unsigned long TOK_RadiusTooSmall = 70;
constexpr unsigned long TOK_NoArc = 71;
constexpr long MSG_RadiusTooSmall = 5407;
constexpr long MSG_NoArc = 5404;
// What twice the radius must exceed the chord by.
constexpr double RADIUS_SLACK = 1e-8;
} // namespace

ArcPointPageDlg::ArcPointPageDlg(DMDataNewModelC* poModel, STO::ManageReferenceNewEditModelC* poExchange)
    : SegmentPointPageDlgC(poModel, poExchange)
{
    if (poModel == nullptr)
        return;
    AddLineIdLine();
    AddPointLine(LINE_Start, TOK_Start);
    FixContinuedLines();
    if (GetMethod() == AM_ThreePoints)
        AddPointLine(LINE_Second, TOK_Second);
    AddPointLine(LINE_End, TOK_End);
    if (GetMethod() == AM_Radius)
        AddNumberLine(LINE_Radius, GUI::ComboLineCtrlC::IC_Distance, 0, TOK_Radius)
            ->GetDistanceInputCtrl()
            ->SetRange(-100000.0, 100000.0);
    AddLengthLine();
}

long ArcPointPageDlg::GetMethod() const
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    return poModel == nullptr ? AM_ThreePoints : poModel->m_lArcMethod;
}

std::vector<long> ArcPointPageDlg::PointLines() const
{
    return GetMethod() == AM_ThreePoints ? std::vector<long>{LINE_Start, LINE_Second, LINE_End}
                                         : std::vector<long>{LINE_Start, LINE_End};
}

void ArcPointPageDlg::UpdateCtrls()
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    const DMDataNewModelDataC& oData = *poModel->GetModelData();
    // A continued arc starts where the last segment ended; the newest points follow it.
    const bool bFromLast = IsContinued() && ChooseLastEnd();
    if (!bFromLast)
        Choose(LINE_Start, GetDefault(0));
    const size_t nNext = bFromLast ? 0 : 1;
    if (GetMethod() == AM_ThreePoints)
    {
        Choose(LINE_Second, GetDefault(nNext));
        Choose(LINE_End, GetDefault(nNext + 1));
    }
    else
    {
        Choose(LINE_End, GetDefault(nNext));
        Line(LINE_Radius)->GetDistanceInputCtrl()->SetValue(oData.m_oArcInput.m_dRadius);
    }
    ShowIds();
    UpdateLength();
}

void ArcPointPageDlg::StoreCtrls()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    ArcInputC& oInput = poModel->GetModelData()->m_oArcInput;
    oInput.m_oRefStartPoint = ChosenPoint(LINE_Start);
    oInput.m_oRefEndPoint = ChosenPoint(LINE_End);
    if (GetMethod() == AM_ThreePoints)
        oInput.m_oRefSecondPoint = ChosenPoint(LINE_Second);
    else if (const GUI::ComboLineCtrlC* poRadius = Line(LINE_Radius))
        oInput.m_dRadius = poRadius->GetDistanceInputCtrl()->GetValue();
    SegmentPointPageDlgC::StoreCtrls();
}

void ArcPointPageDlg::UpdateLength()
{
    StoreCtrls();
    GMP::CircularArcC oArc;
    const bool bMade = ComputeArc(GetMethod(), GetDataNewModel()->GetModelData()->m_oArcInput, oArc);
    ShowLength(bMade, bMade ? oArc.GetLength() : 0.0);
}

long ArcPointPageDlg::CheckInput(GUI::BaseCtrlC** ppoFocus)
{
    if (GetDataNewModel() == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
        return CHK_Invalid;
    }
    StoreCtrls();
    if (const long lResult = CheckLineId(ppoFocus); lResult != CHK_Valid)
        return lResult;
    std::vector<GMP::Point3DC> vecRead;
    if (const long lResult = CheckPoints(PointLines(), ppoFocus, vecRead); lResult != CHK_Valid)
        return lResult;
    return GetMethod() == AM_Radius ? CheckRadius(vecRead, ppoFocus) : CheckArc(vecRead, ppoFocus);
}

// No arc of a radius shorter than half the chord joins the two points.
long ArcPointPageDlg::CheckRadius(const std::vector<GMP::Point3DC>& vecRead, GUI::BaseCtrlC** ppoFocus) const
{
    double dDistance = 0.0;
    double dDirection = 0.0;
    double dHeight = 0.0;
    const long lInverse = MAT::InversePoints(vecRead[0], vecRead[1], dDistance, dDirection, dHeight);
    if (lInverse != MAT::INV_PlanOnly && lInverse != MAT::INV_PlanAndHeight)
    {
        UTL_ASSERT_TEXT("false");
        dDistance = 0.0;
    }
    const double dRadius = GetDataNewModel()->GetModelData()->m_oArcInput.m_dRadius;
    if (std::fabs(2.0 * dRadius) >= dDistance + RADIUS_SLACK)
        return CHK_Valid;
    *ppoFocus = Line(LINE_Radius);
    Refuse(MSG_RadiusTooSmall, TOK_RadiusTooSmall, GUI::DistanceToString(dDistance / 2.0));
    return CHK_Invalid;
}

long ArcPointPageDlg::CheckArc(const std::vector<GMP::Point3DC>& vecRead, GUI::BaseCtrlC** ppoFocus) const
{
    GMP::CircularArcC oArc;
    const GMP::ResultT eResult = oArc.Create(vecRead[0], vecRead[1], vecRead[2]);
    if (eResult == GMP::GMP_S_OK)
        return CHK_Valid;
    if (eResult != GMP::GMP_E_ARC_POINTS)
    {
        UTL_ASSERT_TEXT("false");
        return CHK_Valid;
    }
    *ppoFocus = Line(LINE_Start);
    Refuse(MSG_NoArc, TOK_NoArc);
    return CHK_Missing;
}

void ArcPointPageDlg::ExportToExchange()
{
    STO::ManageReferenceNewEditModelC* poExchange = GetExchange();
    if (poExchange == nullptr)
        return;
    poExchange->SetPointLayerOff(false);
    poExchange->SetArc(1);
    poExchange->SetArcMethod(GetMethod());
    ExportPoints();
    if (const GUI::ComboLineCtrlC* poRadius = Line(LINE_Radius))
        poExchange->SetRadius(poRadius->GetDistanceInputCtrl()->GetValue());
}
} // namespace DDN
