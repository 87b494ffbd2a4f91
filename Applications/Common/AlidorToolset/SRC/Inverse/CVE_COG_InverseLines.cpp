/*
 * Builds and fills the output lines of an inverse in whatever dialog is passed in; the class keeps
 * no state and finds the lines again by their control ids. InverseValuesS brings a computed model
 * and a stored result row to one form, so that Show treats both alike. AddResultLines comes first;
 * without it, setting or clearing a value finds no line and does nothing. The three flags, not the
 * numbers, decide what Show fills and what it empties.
 */
#include "CVE_COG_InverseLines.h"

#include "CVE_COG_InverseModel.h"
#include "CVE_COG_InverseResultRow.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ConfigC.h"
#include "GUI/StandardDialogC.h"

#include <numbers>

namespace CVE_COG
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_Bearing = 168;
constexpr unsigned long TOK_Azimuth = 5047;
constexpr unsigned long TOK_HorizDist = 174;
constexpr unsigned long TOK_DiffHeight = 170;
constexpr unsigned long TOK_SlopeDist = 171;
constexpr unsigned long TOK_Inclination = 172;
constexpr unsigned long TOK_DiffEasting = 176;
constexpr unsigned long TOK_DiffNorthing = 177;
constexpr short DIRECTION_FORMAT_Bearing = 3;
constexpr unsigned short LINE_SPACE = 6;
using LineT = GUI::ComboLineCtrlC;

LineT* OutputLine(short nKind, long lId, long lModule, unsigned long ulPrompt)
{
    auto* poLine = new LineT(nKind, lId);
    poLine->SetLabel(lModule, ulPrompt);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}

void AddDifferences(GUI::StandardDialogC& oDialog)
{
    LineT* poEasting = OutputLine(LineT::IC_Distance, InverseLinesC::CTRL_DiffEasting, EDITOR_TEXTS, TOK_DiffEasting);
    LineT* poNorthing =
        OutputLine(LineT::IC_Distance, InverseLinesC::CTRL_DiffNorthing, EDITOR_TEXTS, TOK_DiffNorthing);
    const bool bEastingFirst = GUI::ConfigC::Instance()->GetCoordinateOrder() == GUI::ConfigC::CO_EastingFirst;
    oDialog.AddCtrl(bEastingFirst ? poEasting : poNorthing);
    oDialog.AddCtrl(bEastingFirst ? poNorthing : poEasting);
}

GUI::ComboLineNumberInputC* Input(GUI::StandardDialogC& oDialog, long lId)
{
    // Null when the line is missing or holds no number input; the callers then leave that line
    // out.
    auto* poLine = dynamic_cast<LineT*>(oDialog.GetCtrl(lId));
    return poLine != nullptr ? dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl()) : nullptr;
}

void SetValue(GUI::StandardDialogC& oDialog, long lId, double dValue)
{
    if (GUI::ComboLineNumberInputC* poInput = Input(oDialog, lId))
    {
        poInput->SetValue(dValue);
    }
}

// The framework's grade lines hold the angle from the vertical; the inverse's inclination
// is measured from the horizontal.
void SetInclination(GUI::StandardDialogC& oDialog, double dInclination)
{
    // A level line, 0 from the horizontal, is passed as pi/2; an inclination of 0.1 becomes about
    // 1.4708, and pi/2, straight up, becomes 0.
    SetValue(oDialog, InverseLinesC::CTRL_Inclination, std::numbers::pi / 2.0 - dInclination);
}

void SetEmpty(GUI::StandardDialogC& oDialog, long lId)
{
    if (GUI::ComboLineNumberInputC* poInput = Input(oDialog, lId))
    {
        poInput->SetEmpty();
    }
}
} // namespace

InverseValuesS InverseValuesS::Of(const InverseModelC& oModel)
{
    // The initializer goes by position, so its order has to match the fields of InverseValuesS;
    // swapped doubles, such as the northing and easting differences, would compile unnoticed.
    return {oModel.m_bHeightValid, oModel.m_bPositionValid, oModel.m_bNoDirection, oModel.m_dBearing,
            oModel.m_dHorizDist,   oModel.m_dDiffHeight,    oModel.m_dSlopeDist,   oModel.m_dGrade,
            oModel.m_dDiffNorthing, oModel.m_dDiffEasting};
}

InverseValuesS InverseValuesS::Of(const InverseResultRowC& oRow)
{
    return {oRow.bHeightValid, oRow.bPositionValid, oRow.bNoDirection, oRow.dBearing,     oRow.dHorizDist,
            oRow.dDiffHeight,  oRow.dSlopeDist,     oRow.dGrade,       oRow.dDiffNorthing, oRow.dDiffEasting};
}

double InverseValuesS::UsableGrade() const
{
    return bHeightValid && bPositionValid && !bNoDirection ? dGrade : GMP::UNDEFINED_DOUBLE;
}

StringC InverseLinesC::DirectionPrompt()
{
    return GUI::ConfigC::Instance()->GetDirectionFormat() == DIRECTION_FORMAT_Bearing
               ? StringC(EDITOR_TEXTS, TOK_Bearing)
               : StringC(COMMON_TEXTS, TOK_Azimuth);
}

void InverseLinesC::AddResultLines(GUI::StandardDialogC& oDialog)
{
    oDialog.InsertEmptyLine(LINE_SPACE);
    oDialog.AddCtrl(OutputLine(LineT::IC_AngleAz, CTRL_Direction, EDITOR_TEXTS, TOK_Bearing));
    // Looks the line up in the dialog, so the line has to be added before; the prompt in force
    // replaces the bearing prompt it was made with.
    SetDirectionPrompt(oDialog);
    oDialog.AddCtrl(OutputLine(LineT::IC_Distance, CTRL_HorizDist, EDITOR_TEXTS, TOK_HorizDist));
    oDialog.AddCtrl(OutputLine(LineT::IC_Distance, CTRL_DiffHeight, EDITOR_TEXTS, TOK_DiffHeight));
    oDialog.AddCtrl(OutputLine(LineT::IC_Distance, CTRL_SlopeDist, EDITOR_TEXTS, TOK_SlopeDist));
    oDialog.AddCtrl(OutputLine(LineT::IC_Grade, CTRL_Inclination, EDITOR_TEXTS, TOK_Inclination));
    oDialog.InsertEmptyLine(LINE_SPACE);
    AddDifferences(oDialog);
}

void InverseLinesC::ReorderDifferences(GUI::StandardDialogC& oDialog)
{
    const GUI::ComboLineNumberInputC* poEasting = Input(oDialog, CTRL_DiffEasting);
    const GUI::ComboLineNumberInputC* poNorthing = Input(oDialog, CTRL_DiffNorthing);
    // Easting alone tells whether values were on show, because Show and Clear fill or empty both
    // difference lines together.
    const bool bShown = poEasting != nullptr && !poEasting->IsEmpty();
    const double dEasting = bShown ? poEasting->GetValue() : 0.0;
    const double dNorthing = poNorthing != nullptr ? poNorthing->GetValue() : 0.0;
    // The values have been read by now, as the new lines start empty. Both are added again after
    // the remaining lines, which keeps their place as long as they are the dialog's last lines.
    oDialog.RemoveCtrl(CTRL_DiffEasting);
    oDialog.RemoveCtrl(CTRL_DiffNorthing);
    AddDifferences(oDialog);
    if (bShown)
    {
        SetValue(oDialog, CTRL_DiffEasting, dEasting);
        SetValue(oDialog, CTRL_DiffNorthing, dNorthing);
    }
}

void InverseLinesC::SetDirectionPrompt(GUI::StandardDialogC& oDialog)
{
    if (auto* poLine = dynamic_cast<LineT*>(oDialog.GetCtrl(CTRL_Direction)))
    {
        poLine->SetLabel(DirectionPrompt());
    }
}

void InverseLinesC::Show(GUI::StandardDialogC& oDialog, const InverseValuesS& oValues)
{
    // Measured from the horizontal like dGrade; SetInclination turns it into 0 for the grade line.
    constexpr double PLUMB = std::numbers::pi / 2.0;
    if (oValues.bHeightValid)
    {
        SetValue(oDialog, CTRL_DiffHeight, oValues.dDiffHeight);
        // Two points at one plan position with heights 100 and 103 show a difference of 3 and a
        // plumb inclination.
        if (oValues.bNoDirection)
        {
            SetInclination(oDialog, PLUMB);
        }
        else if (oValues.bPositionValid)
        {
            SetInclination(oDialog, oValues.dGrade);
        }
        else
        {
            // With heights alone there is no horizontal distance to relate the difference to, so
            // inclination and slope distance stay empty.
            SetEmpty(oDialog, CTRL_Inclination);
        }
        if (oValues.bPositionValid)
        {
            SetValue(oDialog, CTRL_SlopeDist, oValues.dSlopeDist);
        }
        else
        {
            SetEmpty(oDialog, CTRL_SlopeDist);
        }
    }
    else
    {
        for (long lId : {CTRL_DiffHeight, CTRL_SlopeDist, CTRL_Inclination})
        {
            SetEmpty(oDialog, lId);
        }
    }
    if (oValues.bPositionValid)
    {
        SetValue(oDialog, CTRL_Direction, oValues.dBearing);
        SetValue(oDialog, CTRL_HorizDist, oValues.dHorizDist);
        SetValue(oDialog, CTRL_DiffNorthing, oValues.dDiffNorthing);
        SetValue(oDialog, CTRL_DiffEasting, oValues.dDiffEasting);
    }
    else
    {
        for (long lId : {CTRL_Direction, CTRL_HorizDist, CTRL_DiffNorthing, CTRL_DiffEasting})
        {
            SetEmpty(oDialog, lId);
        }
    }
    // Has to come after the plan block, which has written the bearing: a bearing means nothing
    // when both points share one plan position.
    if (oValues.bNoDirection)
    {
        SetEmpty(oDialog, CTRL_Direction);
        SetInclination(oDialog, PLUMB);
    }
}

void InverseLinesC::Clear(GUI::StandardDialogC& oDialog)
{
    // Has to name every line AddResultLines makes, or an old value would stay on show beside empty
    // ones.
    for (long lId : {CTRL_Direction, CTRL_HorizDist, CTRL_DiffHeight, CTRL_SlopeDist, CTRL_Inclination,
                     CTRL_DiffEasting, CTRL_DiffNorthing})
    {
        SetEmpty(oDialog, lId);
    }
}
} // namespace CVE_COG
