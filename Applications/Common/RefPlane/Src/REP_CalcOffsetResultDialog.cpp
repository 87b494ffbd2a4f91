/*
 * Shows the selected point with its offsets from the plane and its coordinates, and lets another
 * point be chosen. A choice goes through OnPointCtrlChanged to the model, whose announcement
 * returns through RefreshFromModel to Refresh, which rewrites the lines. Both directions compare
 * the points first, which ends the circle. Construction replaces the model's selected point with
 * the one the point line starts with.
 */
#include "REP_CalcOffsetResultDialog.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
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
constexpr long CONTEXT_NUMBER = 356;
constexpr unsigned short SEPARATOR_SPACE = 16;
} // namespace

// The model must not be null: the initialiser list already asks it for the database.
// CalcOffsetResultControllerC tests this before it creates the dialog.
CalcOffsetResultDialogC::CalcOffsetResultDialogC(RefPlaneModelC* poModel)
    : m_poModel(poModel),
      m_poDMPointCtrl(new ABL::DataManagementPointCtrlC(poModel->GetDatabase(), LINE_Point)),
      m_poDeltaDistCtrl(PageLines::ResultLine(LINE_DeltaDist, TOK_DeltaDist)),
      m_poDeltaHeightCtrl(PageLines::ResultLine(LINE_DeltaHeight, TOK_DeltaHeight)),
      m_poEastingOrXCtrl(PageLines::ResultLine(LINE_EastingOrX, TOK_LocalX)),
      m_poNorthingOrYCtrl(PageLines::ResultLine(LINE_NorthingOrY, TOK_LocalY)),
      m_poHeightOrZCtrl(PageLines::ResultLine(LINE_HeightOrZ, TOK_LocalZ)),
      m_oModelObserver(this, &CalcOffsetResultDialogC::RefreshFromModel),
      m_oPointCtrlObserver(this, &CalcOffsetResultDialogC::OnPointCtrlChanged),
      m_oCoordOrderObserver(this, &CalcOffsetResultDialogC::OnCoordinateOrderChanged)
{
    SetHelpId(CONTEXT_NUMBER, 0);
    // Attached ahead of the SetSelectedTechPt call that ends the constructor, so that its
    // announcement can fill the lines.
    m_poModel->GetChangeEvent().Attach(&m_oModelObserver);
    AddCtrl(m_poDMPointCtrl);
    m_poDMPointCtrl->GetSubject().Attach(&m_oPointCtrlObserver);
    AddCtrl(m_poDeltaDistCtrl);
    AddCtrl(m_poDeltaHeightCtrl);
    InsertEmptyLine(SEPARATOR_SPACE);
    PageLines::AddCoordinateLines(*this, CoordinateLines(), m_poModel->IsGlobalCoordSys());
    GUI::CoordinateOrderC::Instance()->GetSubject().Attach(&m_oCoordOrderObserver);
    // Every line exists now for the refresh the model's announcement brings.
    m_poModel->SetSelectedTechPt(m_poDMPointCtrl->GetSelectedPointRef(), true);
}

CalcOffsetResultDialogC::~CalcOffsetResultDialogC() = default;

PageLines::CoordinateLinesS CalcOffsetResultDialogC::CoordinateLines() const
{
    return {m_poEastingOrXCtrl, m_poNorthingOrYCtrl, m_poHeightOrZCtrl};
}

void CalcOffsetResultDialogC::OnDialogCreated()
{
    // Fills the lines again, as the model's point may have changed since construction.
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

// A null point in the model leaves the point line as it is, but the result and coordinate lines
// are still rewritten.
void CalcOffsetResultDialogC::Refresh()
{
    // The line announces the point it takes, which comes back here: only another point moves it.
    if (!m_poModel->GetSelectedTechPt().IsNull() && m_poDMPointCtrl->GetSelectedPointRef() != m_poModel->GetSelectedTechPt() &&
        !m_poDMPointCtrl->SelectedPointRef(m_poModel->GetSelectedTechPt()))
    {
        UTL_ASSERT_TEXT("m_poDMPointCtrl->SelectedPointRef(poModel->GetSelectedTechPt())");
    }
    PageLines::ShowResult(*m_poDeltaDistCtrl,
                          m_poModel->GetOffsetResult(RefPlaneModelC::Q_Distance, RefPlaneModelC::S_SelectedPoint));
    PageLines::ShowResult(*m_poDeltaHeightCtrl,
                          m_poModel->GetOffsetResult(RefPlaneModelC::Q_HeightDifference, RefPlaneModelC::S_SelectedPoint));
    // HasPlan goes along with the position, so ShowCoordinates is told whether there are plan
    // coordinates.
    const SensorData::PositionC& oPosition = m_poModel->GetSelectedPosition();
    PageLines::ShowCoordinates(CoordinateLines(), *m_poModel, oPosition, oPosition.HasPlan());
}

void CalcOffsetResultDialogC::OnPointCtrlChanged(long lEventId, long)
{
    // With A in the model and B chosen on the line, B is passed on; the Refresh that follows finds
    // the line already at B and does not set it again. Other events of the line are ignored.
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged &&
        m_poDMPointCtrl->GetSelectedPointRef() != m_poModel->GetSelectedTechPt())
    {
        m_poModel->SetSelectedTechPt(m_poDMPointCtrl->GetSelectedPointRef(), true);
    }
}

void CalcOffsetResultDialogC::OnCoordinateOrderChanged(long, long)
{
    // Only the line helper is called here; the values are not fetched from the model again.
    PageLines::FollowCoordinateOrder(*this, CoordinateLines());
}
} // namespace REP
