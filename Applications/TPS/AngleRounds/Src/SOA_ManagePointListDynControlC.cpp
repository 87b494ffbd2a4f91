/*
 * Defines the columns and views of the group table and fills its rows from the catalogue iterator.
 * The base class asks for that iterator through CreateIterator, and FillRow writes the group on
 * which it currently stands.
 */
#include "SOA_ManagePointListDynControlC.h"

#include "GUI/ColumnDefsC.h"
#include "GUI/DateTime.h"
#include "ODM/DbApplicationC.h"
#include "SOA_ManagePointListIteratorC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_AngleRounds;
} // namespace

ManagePointListDynControlC::ManagePointListDynControlC()
{
    for (const auto& [nColumn, ulToken] : {std::pair<short, unsigned long>{COL_Name, 116}, {COL_Points, 117},
                                           {COL_Date, 118}, {COL_Time, 119}})
    {
        AddCol(StringC(TEXTS, ulToken), nColumn);
    }
    // Each view pairs the name with one further column. They are numbered in the order added, so
    // SetConfig(0) starts with name and point count.
    for (const auto& [ulToken, nColumn] : {std::pair<unsigned long, short>{101, COL_Points}, {102, COL_Date},
                                           {103, COL_Time}})
    {
        GUI::ColumnDefsC oView(TEXTS, ulToken);
        oView.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, COL_Name);
        oView.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, nColumn);
        AddConfig(oView);
    }
    SetConfig(0);
}

GUI::ListIteratorC* ManagePointListDynControlC::CreateIterator() { return new ManagePointListIteratorC(nullptr); }

ManagePointListIteratorC* ManagePointListDynControlC::GetIterator()
{
    // Refreshing makes the list build its iterator, so callers may ask for it before the table has
    // been shown.
    if (GetListIterator() == nullptr)
    {
        Refresh(false);
    }
    return dynamic_cast<ManagePointListIteratorC*>(GetListIterator());
}

bool ManagePointListDynControlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const ManagePointListIteratorC* poIterator = GetIterator();
    // The row index only says where to write; the content comes from the iterator's position, so
    // the iterator must already stand on the matching group.
    if (!UTL_VERIFY(poIterator != nullptr) || poIterator->IsEmpty() || nRowIndex == NO_ROW)
    {
        return false;
    }
    PointListInfoC oInfo;
    poIterator->GetListInfo(oInfo);
    const int64_t llCreated = poIterator->GetCreationTime();
    // The results are collected first and combined at the end, so one failed cell does not keep
    // the others from being written.
    const bool bName = oRow.SetCellText(COL_Name, nRowIndex, oInfo.strName);
    const bool bPoints = oRow.SetCellText(COL_Points, nRowIndex, StringC::Format(L"%d", oInfo.unPointCount));
    const bool bDate = oRow.SetCellText(COL_Date, nRowIndex, GUI::DateText(llCreated, 0));
    const bool bTime = oRow.SetCellText(COL_Time, nRowIndex, GUI::TimeText(llCreated, 0));
    return bName && bPoints && bDate && bTime;
}
} // namespace SOA
