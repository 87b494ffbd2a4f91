/*
 * Shows the rows of LastInverseModelC as a table of three columns, with the third one chosen by
 * layout. The constructor defines all six columns once, then builds four layouts that each pick
 * From, To and one more. For drawing, CreateIterator supplies an iterator over the model, and
 * FillRow formats whichever row the model holds as current.
 */
#include "CVE_COG_LastInverseDynListCtrl.h"

#include "CVE_COG_InverseLines.h"
#include "CVE_COG_LastInverseModel.h"
#include "CVE_COG_PointResultIterator.h"
#include "GUI/ColumnDefsC.h"
#include "GUI/DateTime.h"
#include "GUI/DistanceUnit.h"
#include "GUI/EditAngleCtrlC.h"
#include "GUI/FormatValue.h"

#include <cmath>

namespace CVE_COG
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_From = 167;
constexpr unsigned long TOK_To = 166;
constexpr unsigned long TOK_HorizDist = 169;
constexpr unsigned long TOK_Date = 5567;
constexpr unsigned long TOK_Time = 5562;
constexpr unsigned long TOK_FirstLayout = 106;
constexpr double SECONDS_PER_DAY = 86400.0;
enum ColumnE : short
{
    COL_From = 0,
    COL_To = 1,
    COL_Direction = 2,
    COL_HorizDist = 3,
    COL_Date = 4,
    COL_Time = 5
};

// Gives "title [unit]", or the bare title when the unit has no text, so that no empty brackets
// appear.
StringC WithUnit(const StringC& strTitle, const StringC& strUnit)
{
    if (strUnit.IsEmpty())
    {
        return strTitle;
    }
    return StringC(strTitle.Std() + L" [" + strUnit.Std() + L"]");
}

// Turns days into whole seconds: 1.5 days give 129600. Rounding keeps a product that falls just
// below a whole second from losing that second.
int64_t FileTime(double dDays)
{
    return static_cast<int64_t>(std::llround(dDays * SECONDS_PER_DAY));
}
} // namespace

LastInverseDynListCtrl::LastInverseDynListCtrl(LastInverseModelC* poModel) : m_poModel(poModel)
{
    AddCol(StringC(EDITOR_TEXTS, TOK_From), COL_From);
    AddCol(StringC(EDITOR_TEXTS, TOK_To), COL_To);
    AddCol(WithUnit(InverseLinesC::DirectionPrompt(), GUI::EditAngleCtrlC::UnitText()), COL_Direction);
    AddCol(WithUnit(StringC(EDITOR_TEXTS, TOK_HorizDist), StringC(GUI::GetDistanceUnitName())), COL_HorizDist);
    AddCol(StringC(COMMON_TEXTS, TOK_Date), COL_Date);
    AddCol(StringC(COMMON_TEXTS, TOK_Time), COL_Time);
    short nLayout = 0;
    // The order here must follow LayoutE, whose values SetConfig is given: the second pass, for
    // COL_HorizDist, makes layout 1 (LAYOUT_Distance) with text 106 + 1 = 107. A new layout needs
    // its place in both lists.
    for (short nThird : {COL_Direction, COL_HorizDist, COL_Date, COL_Time})
    {
        GUI::ColumnDefsC oLayout(EDITOR_TEXTS, TOK_FirstLayout + static_cast<unsigned long>(nLayout++));
        oLayout.AddCol(AL_LEFT, COL_From);
        oLayout.AddCol(AL_LEFT, COL_To);
        oLayout.AddCol(AL_LEFT, nThird);
        AddConfig(oLayout);
    }
    SetConfig(LAYOUT_Direction);
}

GUI::ListIteratorC* LastInverseDynListCtrl::CreateIterator()
{
    return new PointResultIteratorC(m_poModel);
}

bool LastInverseDynListCtrl::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // The row comes from the model's current index, not from nRowIndex, which only places the
    // cells. The model must therefore stand on the wanted row before this call.
    const InverseResultRowC* poRow = m_poModel != nullptr ? m_poModel->GetCurrentRow() : nullptr;
    if (poRow == nullptr)
    {
        return false;
    }
    oRow.SetCellText(COL_From, nRowIndex, poRow->strPointFrom);
    oRow.SetCellText(COL_To, nRowIndex, poRow->strPointTo);
    // Direction needs both a position and a bearing, distance only a position: a record with a
    // position but no direction shows dashes here and still its distance in the next cell.
    oRow.SetCellText(COL_Direction, nRowIndex,
                     poRow->bNoDirection || !poRow->bPositionValid ? StringC(L"-----")
                                                                   : GUI::FormatAngle(poRow->dBearing));
    oRow.SetCellText(COL_HorizDist, nRowIndex,
                     poRow->bPositionValid ? GUI::FormatDistance(poRow->dHorizDist, 0) : StringC(L"-----"));
    oRow.SetCellText(COL_Date, nRowIndex, GUI::DateText(FileTime(poRow->dCreationTime), 0));
    oRow.SetCellText(COL_Time, nRowIndex, GUI::TimeText(FileTime(poRow->dCreationTime), 0));
    return true;
}
} // namespace CVE_COG
