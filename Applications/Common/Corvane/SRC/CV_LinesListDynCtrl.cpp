/*
 * Shows the lines at the current chainage as a table with one row for each line item of the
 * view-data model. The constructor attaches the model, defines the four columns and adds two views
 * that share name and offset and differ in the last column. CreateIterator supplies the iterator
 * over the items, and FillRow writes the item that iterator stands on, so the iterator has to be
 * on the right item before a row is filled. The model's selected line id ties table and model
 * together: PositionIterator turns it into a search key.
 */
#include "CV_LinesListDynCtrl.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_LinesListIterator.h"
#include "CV_ViewDataModel.h"
#include "GUI/ColumnDefsC.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long P_CV_VD_LINE_NAME_TOK = 488;
constexpr unsigned long P_CV_VD_CL_OFF_TOK = 498;
constexpr unsigned long P_CV_VD_HT_DIFF_TOK = 499;
constexpr unsigned long P_CV_LAYER_VERTEX_HEIGHT_TOK = 638;
// Each view is named by the heading of its last column: texts 114 and 115 are the
// words of other pages and would name the views wrongly.
constexpr long CONFIG_HtDiff = P_CV_VD_HT_DIFF_TOK;
constexpr long CONFIG_Height = P_CV_LAYER_VERTEX_HEIGHT_TOK;
const wchar_t* const NO_VALUE = L"----";

// A value that is not valid becomes dashes, so a missing height cannot be mistaken for a height of
// 0.
StringC DistanceText(const KRT::ValueC& oValue)
{
    return oValue.IsValid() ? GUI::FormatDistance(oValue.GetDbl(), 0) : StringC(NO_VALUE);
}

// A cell that cannot be set is only reported, with pszCall as the text, and the rest of the row is
// still filled.
void SetCell(GUI::ListMultiColCtrlC& oRow, short nColumn, short nRow, const StringC& strText, const char* pszCall)
{
    if (!oRow.SetCellText(nColumn, nRow, strText))
    {
        UTL_ASSERT_TEXT(pszCall);
    }
}

// The title is a text token, and the columns are added in the order of the loop. With COL_HtDiff
// as last column the view has columns 0, 1 and 2; with COL_Height it has 0, 1 and 3.
GUI::ColumnDefsC MakeConfig(long lTitle, short nLastColumn)
{
    GUI::ColumnDefsC oConfig(ODM::DbApplicationC::AT_Corvane, lTitle);
    for (short nColumn : {static_cast<short>(LinesListDynCtrlC::COL_StringlineName),
                          static_cast<short>(LinesListDynCtrlC::COL_Offset), nLastColumn})
    {
        if (!oConfig.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, nColumn))
        {
            UTL_ASSERT_TEXT("oListConfigCols.AddCol(AL_LEFT, nColumn)");
        }
    }
    return oConfig;
}
} // namespace

LinesListDynCtrlC::LinesListDynCtrlC(ViewDataModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("LinesListDynCtrlC::SetModel(poModel)");
    }
    const struct
    {
        unsigned long ulToken;
        short nColumn;
    } aoColumns[] = {{P_CV_VD_LINE_NAME_TOK, COL_StringlineName},
                     {P_CV_VD_CL_OFF_TOK, COL_Offset},
                     {P_CV_VD_HT_DIFF_TOK, COL_HtDiff},
                     {P_CV_LAYER_VERTEX_HEIGHT_TOK, COL_Height}};
    for (const auto& oColumn : aoColumns)
    {
        if (!AddCol(StringC(ODM::DbApplicationC::AT_Corvane, oColumn.ulToken), oColumn.nColumn))
        {
            UTL_ASSERT_TEXT("ListDynCtrlC::AddCol(StringC(ODM::DbApplicationC::AT_Corvane, ulToken), nColumn)");
        }
    }
    AddConfig(MakeConfig(CONFIG_HtDiff, COL_HtDiff));
    AddConfig(MakeConfig(CONFIG_Height, COL_Height));
    SetConfig(0);
}

LinesListDynCtrlC::~LinesListDynCtrlC() = default;

GUI::ListIteratorC* LinesListDynCtrlC::CreateIterator()
{
    auto* poModel = dynamic_cast<ViewDataModelC*>(GetModel());
    // The new iterator is not kept here, so the caller has to take it over. It starts at index 0
    // without touching the model's selected line.
    return poModel == nullptr ? nullptr : new LinesListIteratorC(poModel);
}

void LinesListDynCtrlC::PositionIterator()
{
    if (const auto* poModel = dynamic_cast<const ViewDataModelC*>(GetModel()))
    {
        // The key must be written exactly as KeyOf writes it in the iterator, because rows are
        // matched by comparing the strings: line id 17 is searched as "17".
        SearchUnique(StringC::Format(L"%d", static_cast<int>(poModel->GetSelectedLineId())), false);
    }
}

// Subtracts the centreline's height on the selected section from the item's height, so a line
// above the centreline gets a positive value: 101.50 against 101.25 gives 0.25.
KRT::ValueC LinesListDynCtrlC::HeightDifference(const ListItemC& oItem) const
{
    const auto* poModel = dynamic_cast<const ViewDataModelC*>(GetModel());
    if (poModel == nullptr)
    {
        return KRT::ValueC();
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poModel->GetSelectedLayer(spLayer);
    GMP::RefCountPtrC<CrossSectionC> spSection;
    poModel->GetSelectedCrossSection(spSection);
    // Keeps its default value when there is no layer, no section or no centreline node, or when
    // the centreline counts as undefined there.
    KRT::ValueC oCentrelineHeight;
    if (spLayer && spSection)
    {
        const GMP::RefCountPtrC<KRT::SectionNodeC> spNode =
            ViewDataModelC::FindFirstNode(*spSection, spLayer->GetCentrelineId());
        if (spNode && !IsLineUndefined(spNode, true))
        {
            oCentrelineHeight = spNode->GetHeight();
        }
    }
    return oItem.GetHeight() - oCentrelineHeight;
}

bool LinesListDynCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const auto* poIterator = dynamic_cast<const LinesListIteratorC*>(GetListIterator());
    if (poIterator == nullptr)
    {
        return false;
    }
    ListItemPtrT spItem;
    // The item may be read only when bItem is true. Without one the row still counts as filled,
    // with an empty name.
    const bool bItem = poIterator->GetCurrentItem(spItem);
    SetCell(oRow, COL_StringlineName, nRowIndex, poIterator->GetElementStr(),
            "poRow->SetItemText(COL_StringlineName, strText)");
    // Only the offset goes through UnscaleDistance; the heights are used as the item holds them.
    SetCell(oRow, COL_Offset, nRowIndex, DistanceText(bItem ? UnscaleDistance(spItem->GetOffset()) : KRT::ValueC()),
            "poRow->SetItemText(COL_Offset, strText)");
    SetCell(oRow, COL_HtDiff, nRowIndex, DistanceText(bItem ? HeightDifference(*spItem) : KRT::ValueC()),
            "poRow->SetItemText(COL_HtDiff, strText)");
    SetCell(oRow, COL_Height, nRowIndex, DistanceText(bItem ? spItem->GetHeight() : KRT::ValueC()),
            "poRow->SetItemText(COL_Height, strText)");
    return true;
}
} // namespace CV
