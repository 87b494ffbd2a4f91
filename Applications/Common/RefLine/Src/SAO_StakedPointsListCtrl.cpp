/*
 * Builds the staked-points table over the model's list iterator and fills its cells from the
 * iterator's row data. One constant table ties a column id to its title and to the row member with
 * its text, so the constructor and FillRow walk the same entries; a second one defines the
 * three-column views. The constructor stores the iterator that FillRow, GetListIterator and
 * UpdateList work on. The control holds plain pointers to model and list and deletes neither.
 */
#include "SAO_StakedPointsListCtrl.h"

#include "SAO_SaoModel.h"
#include "SAO_StakedPointsListIterator.h"

#include "GUI/ColumnDefsC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace SAO
{
namespace
{
constexpr long REFLINE_TEXTS = ODM::DbApplicationC::AT_ReferenceLine;

struct ColumnS
{
    short nColumn;
    unsigned long ulTitle;
    // Points to the text member of the row, so that FillRow can copy the cells in a loop; a new
    // column needs its id, title and member in COLUMNS.
    StringC SaoStakedPointsRowDataC::*pText;
};
constexpr ColumnS COLUMNS[] = {
    {SaoStakedPointsListCtrlC::COL_Station, 173, &SaoStakedPointsRowDataC::m_strStation},
    {SaoStakedPointsListCtrlC::COL_Offset, 174, &SaoStakedPointsRowDataC::m_strOffset},
    {SaoStakedPointsListCtrlC::COL_CutFill, 175, &SaoStakedPointsRowDataC::m_strCutFill},
    {SaoStakedPointsListCtrlC::COL_Height, 176, &SaoStakedPointsRowDataC::m_strHeight},
    {SaoStakedPointsListCtrlC::COL_DesignHeight, 177, &SaoStakedPointsRowDataC::m_strDesignHeight},
    {SaoStakedPointsListCtrlC::COL_PointName, 178, &SaoStakedPointsRowDataC::m_strPointName},
    {SaoStakedPointsListCtrlC::COL_Code, 179, &SaoStakedPointsRowDataC::m_strCode},
};

// The three views, each the station with two more columns.
struct ViewS
{
    unsigned long ulTitle;
    short nSecond;
    short nThird;
};
constexpr ViewS VIEWS[] = {
    {460, SaoStakedPointsListCtrlC::COL_Offset, SaoStakedPointsListCtrlC::COL_CutFill},
    {461, SaoStakedPointsListCtrlC::COL_Height, SaoStakedPointsListCtrlC::COL_DesignHeight},
    {129, SaoStakedPointsListCtrlC::COL_PointName, SaoStakedPointsListCtrlC::COL_Code},
};

// The base class wants the iterator before the constructor body can test the model, hence the null
// check here.
SaoStakedPointsListIteratorC* ListOf(SaoModelC* poSaoModel)
{
    return poSaoModel != nullptr ? poSaoModel->m_poStakedPointsListIter : nullptr;
}
} // namespace

SaoStakedPointsListCtrlC::SaoStakedPointsListCtrlC(SaoModelC* poSaoModel) : GUI::ListDynCtrlC(ListOf(poSaoModel))
{
    if (poSaoModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSaoModel");
        return;
    }
    // Without a list the columns and views are still set up; m_poListIter stays null, which the
    // other methods test for.
    if (poSaoModel->m_poStakedPointsListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSaoModel->m_poStakedPointsListIter");
    }
    m_poSaoModel = poSaoModel;
    m_poListIter = poSaoModel->m_poStakedPointsListIter;
    for (const ColumnS& oColumn : COLUMNS)
    {
        UTL_VERIFY(AddCol(StringC(REFLINE_TEXTS, oColumn.ulTitle), oColumn.nColumn));
    }
    for (const ViewS& oView : VIEWS)
    {
        GUI::ColumnDefsC oConfig(REFLINE_TEXTS, oView.ulTitle);
        oConfig.AddCol(AL_LEFT, COL_Station);
        oConfig.AddCol(AL_LEFT, oView.nSecond);
        oConfig.AddCol(AL_LEFT, oView.nThird);
        UTL_VERIFY(AddConfig(oConfig));
    }
    // View 0 is the first entry of VIEWS: station, offset and cut or fill.
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("SaoStakedPointsListCtrlC::SetConfig(0)");
    }
}

SaoStakedPointsListCtrlC::~SaoStakedPointsListCtrlC()
{
    m_poListIter = nullptr;
    m_poSaoModel = nullptr;
}

bool SaoStakedPointsListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    if (m_poListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const SaoStakedPointsRowDataC* poRow = m_poListIter->GetRowData();
    if (poRow == nullptr)
    {
        return false;
    }
    // nRowIndex just says where in oRow the texts go. The data come from the iterator's current
    // row, so the iterator must already stand on the wanted row.
    for (const ColumnS& oColumn : COLUMNS)
    {
        oRow.SetCellText(oColumn.nColumn, nRowIndex, poRow->*oColumn.pText);
    }
    return true;
}

GUI::ListIteratorC* SaoStakedPointsListCtrlC::GetListIterator() const
{
    if (m_poListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_poListIter;
}

void SaoStakedPointsListCtrlC::UpdateList(bool bReload)
{
    if (m_poListIter == nullptr)
    {
        return;
    }
    m_poListIter->Refresh(bReload);
    Redraw(0);
}
} // namespace SAO
