/*
 * Lays out the stringline table with its name, centreline and use columns and fills it from the
 * edit model. CreateIterator ties an iterator to the model, and FillRow turns the iterator's
 * current item into three cells. No cell text is kept here as a source of its own, so an edit
 * shows once the table is redrawn.
 */
#include "CV_EditDataLayerDynCtrl.h"

#include "CV_EditDataLayerIterator.h"
#include "CV_EditDataModel.h"
#include "GUI/ColumnDefsC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long LIST_CONFIG_Number = 101;
constexpr unsigned long P_CV_VD_LINE_NAME_TOK = 488;
constexpr unsigned long P_CV_LINES_TABLE_CL_TOK = 305;
constexpr unsigned long V_CV_LINES_TABLE_CL_TOK = 306;
constexpr unsigned long P_COL_USE_TOK = 7264;
constexpr unsigned long V_YES_TOK = 5587;
constexpr unsigned long V_NO_TOK = 5588;

// A cell that can't be set is reported with the given call text, and the caller goes on with the
// other cells.
void SetCell(GUI::ListMultiColCtrlC& oRow, short nColumn, short nRow, const StringC& strText, const char* pszCall)
{
    if (!oRow.SetCellText(nColumn, nRow, strText))
    {
        UTL_ASSERT_TEXT(pszCall);
    }
}
} // namespace

EditDataLayerDynCtrlC::EditDataLayerDynCtrlC(EditDataModelC* poModel)
{
    // The model has to be set for the table to have rows: CreateIterator and SelectInitialRow both
    // get it back through GetModel.
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("EditDataLayerDynCtrlC::SetModel(poModel)");
    }
    // Each column is registered twice under the same COL_ id: in this configuration with its
    // alignment, and in the table itself with its heading. A new column needs both.
    GUI::ColumnDefsC oListConfigCols(ODM::DbApplicationC::AT_Corvane, LIST_CONFIG_Number);
    if (!oListConfigCols.AddCol(AL_LEFT, COL_StringlineName))
    {
        UTL_ASSERT_TEXT("oListConfigCols.AddCol(AL_LEFT, COL_StringlineName)");
    }
    if (!oListConfigCols.AddCol(AL_LEFT, COL_CentrelineFlag))
    {
        UTL_ASSERT_TEXT("oListConfigCols.AddCol(AL_LEFT, COL_CentrelineFlag)");
    }
    if (!oListConfigCols.AddCol(AL_LEFT, COL_InclExclFlag))
    {
        UTL_ASSERT_TEXT("oListConfigCols.AddCol(AL_LEFT, COL_InclExclFlag)");
    }
    if (!AddCol(StringC(ODM::DbApplicationC::AT_Corvane, P_CV_VD_LINE_NAME_TOK), COL_StringlineName))
    {
        UTL_ASSERT_TEXT("ListDynCtrlC::AddCol(StringC(ODM::DbApplicationC::AT_Corvane, P_CV_VD_LINE_NAME_TOK) , "
                        "COL_StringlineName)");
    }
    if (!AddCol(StringC(ODM::DbApplicationC::AT_Corvane, P_CV_LINES_TABLE_CL_TOK), COL_CentrelineFlag))
    {
        UTL_ASSERT_TEXT("ListDynCtrlC::AddCol(StringC(ODM::DbApplicationC::AT_Corvane, P_CV_LINES_TABLE_CL_TOK), "
                        "COL_CentrelineFlag)");
    }
    if (!AddCol(StringC(0, P_COL_USE_TOK), COL_InclExclFlag))
    {
        UTL_ASSERT_TEXT("ListDynCtrlC::AddCol(StringC(0, P_COL_USE_TOK) , COL_InclExclFlag)");
    }
    // Added once its columns are complete, and only then selected.
    AddConfig(oListConfigCols);
    SetConfig(0);
}

EditDataLayerDynCtrlC::~EditDataLayerDynCtrlC() = default;

bool EditDataLayerDynCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const EditDataLayerIteratorC* poIterator = GetIterator();
    EditDataModelC::StringlineItemC oItem;
    // Without a current item the row is refused and no cell is touched.
    if (poIterator == nullptr || !poIterator->GetCurrentItem(oItem))
    {
        return false;
    }
    SetCell(oRow, COL_StringlineName, nRowIndex, oItem.strName, "poRow->SetItemText(COL_StringlineName, oItem.strName)");
    // The cell is written for other rows too, with an empty text, so the mark does not linger in a
    // row that has lost the centreline.
    SetCell(oRow, COL_CentrelineFlag, nRowIndex,
            oItem.bCentreline ? StringC(ODM::DbApplicationC::AT_Corvane, V_CV_LINES_TABLE_CL_TOK) : StringC(),
            "poRow->SetItemText(COL_CentrelineFlag, strText)");
    SetCell(oRow, COL_InclExclFlag, nRowIndex, StringC(0, oItem.bIncluded ? V_YES_TOK : V_NO_TOK),
            "poRow->SetItemText(COL_InclExclFlag, strText)");
    return true;
}

// Gives null when the model is absent or of another type; GetIterator then reports it and returns
// null as well.
GUI::ListIteratorC* EditDataLayerDynCtrlC::CreateIterator()
{
    auto* poModel = dynamic_cast<EditDataModelC*>(GetModel());
    return poModel == nullptr ? nullptr : new EditDataLayerIteratorC(poModel);
}

void EditDataLayerDynCtrlC::SelectInitialRow()
{
    const auto* poModel = dynamic_cast<const EditDataModelC*>(GetModel());
    if (poModel != nullptr)
    {
        // The row is searched by the centreline's id written as a decimal number, not by its name:
        // id 12 is searched as "12".
        SearchUnique(StringC::Format(L"%d", static_cast<int>(poModel->GetNewCentrelineId())), false);
    }
}

// Reports a missing iterator or one of another type but still returns null, so callers must test
// the result.
EditDataLayerIteratorC* EditDataLayerDynCtrlC::GetIterator() const
{
    auto* poIterator = dynamic_cast<EditDataLayerIteratorC*>(GetListIterator());
    if (poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poIterator;
}
} // namespace CV
