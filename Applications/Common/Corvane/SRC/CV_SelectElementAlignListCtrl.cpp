/*
 * Binds the table to the selection model and adds the none row, whose cells depend on the model's
 * active selection type. A refused row or cell is reported and the remaining steps still run,
 * whereas a missing model ends the call before a row is added.
 */
#include "CV_SelectElementAlignListCtrl.h"

#include "CV_GeneralRoutines.h"
#include "CV_SelectElementModel.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long P_NONE_TOK = 5544;
} // namespace

SelectElementAlignListCtrlC::SelectElementAlignListCtrlC(SelectElementModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

SelectElementAlignListCtrlC::~SelectElementAlignListCtrlC() = default;

bool SelectElementAlignListCtrlC::SetNoneRow(bool bNoneRow)
{
    const auto* poModel = dynamic_cast<const SelectElementModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const short nRowId = NONE_ROW_ID;
    if (!AddRow(nRowId))
    {
        UTL_ASSERT_TEXT("AddRow(nRowId)");
    }
    if (!SetCellText(COL_Name, nRowId, StringC(0, P_NONE_TOK)))
    {
        UTL_ASSERT_TEXT("SetCellText(COL_Name, nRowId, StringC(0, P_NONE_TOK))");
    }
    // Same condition as NamesOnly in the dialog, which defines just the name column in that case,
    // so there are no value cells to fill.
    if (!IsIndividualLineSetoutMethod() && poModel->GetActiveSelectionType() != SELTYPE_2ndLine)
    {
        const StringC strEMPTY = EmptyCellText();
        if (!SetCellText(COL_Offset, nRowId, strEMPTY))
        {
            UTL_ASSERT_TEXT("SetCellText(COL_Offset, nRowId, strEMPTY)");
        }
        if (!SetCellText(COL_Height, nRowId, strEMPTY))
        {
            UTL_ASSERT_TEXT("SetCellText(COL_Height, nRowId, strEMPTY)");
        }
        if (!SetCellText(COL_HeightDiff, nRowId, strEMPTY))
        {
            UTL_ASSERT_TEXT("SetCellText(COL_HeightDiff, nRowId, strEMPTY)");
        }
    }
    // The dialog reads this flag back to decide whether row ids are shifted by one against list
    // ids.
    m_bNoneRow = bNoneRow;
    return true;
}
} // namespace CV
