/*
 * Fills the points table from the pattern's current point. The iterator made here moves that
 * current point, and FillRow then reads it, so the two work together only through the pattern they
 * share. The column ids link the titles, the layout and the cell texts.
 */
#include "CVN_ShotDiagramPointsDynCtrl.h"

#include "CVN_ShotDiagramPointsIterator.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
namespace
{
// A token is looked up together with an application number: the offset titles use this one, the
// other texts use 0.
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_PointId = 6026;
constexpr unsigned long TOK_Use = 7264;
constexpr unsigned long TOK_OffsetHz = 722;
constexpr unsigned long TOK_OffsetVt = 37;
constexpr unsigned long TOK_Yes = 5587;
constexpr unsigned long TOK_No = 5588;
constexpr unsigned long TOK_NoValue = 5866;

StringC DistanceText(const KRT::ValueC& oValue)
{
    // Only a value that is not valid gets the placeholder text; a valid 0.0 is still shown as a
    // distance.
    return oValue.IsValid() ? GUI::FormatDistance(oValue.GetDbl(), 0) : StringC(0, TOK_NoValue);
}
} // namespace

ShotDiagramPointsDynCtrlC::ShotDiagramPointsDynCtrlC()
{
    AddCol(StringC(0, TOK_PointId), CI_PointId);
    AddCol(StringC(TEXTS, TOK_OffsetHz), CI_OffsetHz);
    AddCol(StringC(TEXTS, TOK_OffsetVt), CI_OffsetVt);
    AddCol(StringC(0, TOK_Use), CI_Use);
    GUI::ListMultiColCtrlC::ColumnConfigC oColumns;
    // This sequence differs from that of the ids: use comes second here although its id is 3.
    oColumns.AddCol(AL_LEFT, CI_PointId);
    oColumns.AddCol(AL_RIGHT, CI_Use);
    oColumns.AddCol(AL_RIGHT, CI_OffsetHz);
    oColumns.AddCol(AL_RIGHT, CI_OffsetVt);
    AddConfig(oColumns);
    SetConfig(0);
}

GUI::ListIteratorC* ShotDiagramPointsDynCtrlC::CreateIterator()
{
    return new ShotDiagramPointsIteratorC();
}

bool ShotDiagramPointsDynCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // The row index says only where to write; which point is shown depends on the iterator's
    // position.
    const auto spPoint = ShotDiagramPointsIteratorC::GetCurrentPoint();
    if (!spPoint)
    {
        return false;
    }
    oRow.SetCellText(CI_PointId, nRowIndex, spPoint->m_strPointId);
    oRow.SetCellText(CI_OffsetHz, nRowIndex, DistanceText(spPoint->m_oHorOffset));
    oRow.SetCellText(CI_OffsetVt, nRowIndex, DistanceText(spPoint->m_oVertOffset));
    oRow.SetCellText(CI_Use, nRowIndex, StringC(0, spPoint->m_bSelected ? TOK_Yes : TOK_No));
    return true;
}
} // namespace CVN
