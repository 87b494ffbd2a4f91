#include "REP_CalcOffsetResultDialog.h"

#include "ABL/DBCommonFunctionsC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/CoordinateOrderC.h"
#include "REP_PageLines.h"
#include "REP_RefPlaneModel.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr unsigned long TOK_DeltaDist = 75;
constexpr unsigned long TOK_DeltaHeight = 76;
constexpr unsigned long TOK_LocalX = 77;
constexpr unsigned long TOK_LocalY = 78;
constexpr unsigned long TOK_LocalZ = 79;
constexpr unsigned long P_EASTING_TOK = 5631;
constexpr unsigned long P_NORTHING_TOK = 5630;
constexpr unsigned long P_HEIGHT_TOK = 5718;
constexpr long CONTEXT_NUMBER = 356;
constexpr unsigned short SEPARATOR_SPACE = 16;
// Grid coordinates of any zone fit.
constexpr double COORDINATE_LIMIT = 1.0e10;

GUI::ComboLineCtrlC* ValueLine(long lId, unsigned long ulPrompt)
{
    GUI::ComboLineCtrlC* poLine = PageLines::ComboLine(GUI::ComboLineCtrlC::IC_Distance, lId, ulPrompt, false);
    poLine->GetDistanceInputCtrl()->SetRangeStd(-COORDINATE_LIMIT, COORDINATE_LIMIT);
    return poLine;
}

void ShowValue(GUI::ComboLineCtrlC& oLine, const OffsetResultS& oValue)
{
    if (oValue.bValid)
    {
        oLine.GetDistanceInputCtrl()->SetValue(oValue.dValue);
    }
    else
    {
        oLine.GetDistanceInputCtrl()->SetEmpty();
    }
}
} // namespace

CalcOffsetResultDialogC::CalcOffsetResultDialogC(RefPlaneModelC* poModel)
    : m_poModel(poModel),
      m_poDMPointCtrl(new ABL::DataManagementPointCtrlC(poModel->GetDatabase(), LINE_Point)),
      m_poDeltaDistCtrl(ValueLine(LINE_DeltaDist, TOK_DeltaDist)),
      m_poDeltaHeightCtrl(ValueLine(LINE_DeltaHeight, TOK_DeltaHeight)),
      m_poEastingOrXCtrl(ValueLine(LINE_EastingOrX, TOK_LocalX)),
      m_poNorthingOrYCtrl(ValueLine(LINE_NorthingOrY, TOK_LocalY)),
      m_poHeightOrZCtrl(ValueLine(LINE_HeightOrZ, TOK_LocalZ)),
      m_oModelObserver(this, &CalcOffsetResultDialogC::RefreshFromModel),
      m_oPointCtrlObserver(this, &CalcOffsetResultDialogC::OnPointCtrlChanged),
      m_oCoordOrderObserver(this, &CalcOffsetResultDialogC::OnCoordinateOrderChanged)
{
    SetDialogNumber(CONTEXT_NUMBER);
    m_poModel->GetChangeEvent().Attach(&m_oModelObserver);
    AddCtrl(m_poDMPointCtrl);
    m_poDMPointCtrl->GetSubject().Attach(&m_oPointCtrlObserver);
    AddCtrl(m_poDeltaDistCtrl);
    AddCtrl(m_poDeltaHeightCtrl);
    InsertEmptyLine(SEPARATOR_SPACE);
    AddCoordinateLines();
    if (m_poModel->IsGlobalCoordSys())
    {
        m_poEastingOrXCtrl->SetLabel(0, P_EASTING_TOK);
        m_poNorthingOrYCtrl->SetLabel(0, P_NORTHING_TOK);
        m_poHeightOrZCtrl->SetLabel(0, P_HEIGHT_TOK);
    }
    GUI::CoordinateOrderC::Instance()->GetSubject().Attach(&m_oCoordOrderObserver);
    // Every line exists now for the refresh the model's announcement brings.
    m_poModel->SetSelectedTechPt(m_poDMPointCtrl->GetSelectedPointRef(), true);
}

CalcOffsetResultDialogC::~CalcOffsetResultDialogC() = default;

void CalcOffsetResultDialogC::AddCoordinateLines()
{
    if (GUI::CoordinateOrderC::Instance()->IsNorthFirst())
    {
        AddCtrl(m_poNorthingOrYCtrl);
        AddCtrl(m_poEastingOrXCtrl);
    }
    else
    {
        AddCtrl(m_poEastingOrXCtrl);
        AddCtrl(m_poNorthingOrYCtrl);
    }
    AddCtrl(m_poHeightOrZCtrl);
}

void CalcOffsetResultDialogC::OnDialogCreated()
{
    Refresh();
    GUI::StandardDialogC::OnDialogCreated();
}

void CalcOffsetResultDialogC::RefreshFromModel(long lEventId, long)
{
    if (lEventId == RefPlaneModelC::CHG_SelectedPoint)
    {
        Refresh();
    }
}

void CalcOffsetResultDialogC::Refresh()
{
    // The line announces the point it takes, which comes back here: only another point moves it.
    if (!m_poModel->GetSelectedTechPt().IsNull() && m_poDMPointCtrl->GetSelectedPointRef() != m_poModel->GetSelectedTechPt() &&
        !m_poDMPointCtrl->SelectedPointRef(m_poModel->GetSelectedTechPt()))
    {
        UTL_ASSERT_TEXT("m_poDMPointCtrl->SelectedPointRef(poModel->GetSelectedTechPt())");
    }
    ShowValue(*m_poDeltaDistCtrl, m_poModel->GetOffsetResult(RefPlaneModelC::Q_Distance, RefPlaneModelC::S_SelectedPoint));
    ShowValue(*m_poDeltaHeightCtrl,
              m_poModel->GetOffsetResult(RefPlaneModelC::Q_HeightDifference, RefPlaneModelC::S_SelectedPoint));
    const SensorData::PositionC& oPosition = m_poModel->GetSelectedPosition();
    if (!oPosition.HasPlan())
    {
        m_poEastingOrXCtrl->GetDistanceInputCtrl()->SetEmpty();
        m_poNorthingOrYCtrl->GetDistanceInputCtrl()->SetEmpty();
        m_poHeightOrZCtrl->GetDistanceInputCtrl()->SetEmpty();
        return;
    }
    if (m_poModel->IsGlobalCoordSys())
    {
        SetCoordinates(oPosition.GetEast(), oPosition.GetNorth(), oPosition.GetHeight());
        return;
    }
    GMP::Point3DC oLocal;
    if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oLocal))
    {
        UTL_ASSERT_TEXT("ABL::DBCommonFunctionsC::MapPosition2GeoPoint(poModel->GetSelectedPosition(), oGmpPt)");
    }
    m_poModel->GetPlane().TransformToLocal(oLocal);
    SetCoordinates(oLocal.GetX(), oLocal.GetY(), oLocal.GetZ());
}

void CalcOffsetResultDialogC::SetCoordinates(double dEastOrX, double dNorthOrY, double dHeightOrZ)
{
    m_poEastingOrXCtrl->GetDistanceInputCtrl()->SetValue(dEastOrX);
    m_poNorthingOrYCtrl->GetDistanceInputCtrl()->SetValue(dNorthOrY);
    m_poHeightOrZCtrl->GetDistanceInputCtrl()->SetValue(dHeightOrZ);
}

void CalcOffsetResultDialogC::OnPointCtrlChanged(long lEventId, long)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged &&
        m_poDMPointCtrl->GetSelectedPointRef() != m_poModel->GetSelectedTechPt())
    {
        m_poModel->SetSelectedTechPt(m_poDMPointCtrl->GetSelectedPointRef(), true);
    }
}

void CalcOffsetResultDialogC::OnCoordinateOrderChanged(long, long)
{
    // The line that is to come first moves in front of the other; the dialog keeps owning it.
    const bool bNorthFirst = GUI::CoordinateOrderC::Instance()->IsNorthFirst();
    GUI::ComboLineCtrlC* poMoved = bNorthFirst ? m_poNorthingOrYCtrl : m_poEastingOrXCtrl;
    const GUI::ComboLineCtrlC* poFixed = bNorthFirst ? m_poEastingOrXCtrl : m_poNorthingOrYCtrl;
    if (ReleaseCtrl(poMoved->GetId()) == nullptr)
    {
        UTL_ASSERT_TEXT(bNorthFirst ? "RemoveCtrl(m_poNorthingOrYCtrl)" : "RemoveCtrl(m_poEastingOrXCtrl)");
        return;
    }
    if (!InsertBeforeCtrl(poMoved, poFixed->GetId()))
    {
        UTL_ASSERT_TEXT(bNorthFirst ? "InsertBeforeCtrl(m_poEastingOrXCtrl, m_poNorthingOrYCtrl)"
                                    : "InsertBeforeCtrl(m_poNorthingOrYCtrl, m_poEastingOrXCtrl)");
    }
}
} // namespace REP
