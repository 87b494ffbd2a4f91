/*
 * Fills the table with the road-job lines of the active selection type and turns a chosen row into
 * line identities for the model. Activation copies the model's lines into m_aoIds, a row event
 * replaces that copy, and StoreCtrls writes it back if a row was chosen since activation. Row id,
 * list id and item index are different numbers: the row id is the list id, plus one while the none
 * row is shown, and the selection entry translates a list id into an index. The column view
 * travels separately, between the configuration set and m_nTableConfig.
 */
#include "CV_SelectElementAlignTableDlg.h"

#include "Common/ConfigSetArchiveC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_GeneralRoutines.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SelectElementAlignListCtrl.h"
#include "CV_SelectElementModel.h"
#include "GUI/AppBaseC.h"
#include "GUI/ColumnDefsC.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <initializer_list>

namespace CV
{
namespace
{
using OWM = ObjectWizardModelC;
using ListCtrl = SelectElementAlignListCtrlC;
// ReadCfgSetData ignores a set stored under another number, so a change of the stored layout needs
// a new number here.
constexpr unsigned long CFG_SET_VERSION = 1;
constexpr long HELP_SelectElementAlign = 498;
constexpr unsigned long P_CV_LINE_NAME_TOK = 198;
constexpr unsigned long P_CV_LAYER_VERTEX_OFF_TOK = 637;
constexpr unsigned long P_CV_LAYER_VERTEX_HEIGHT_TOK = 638;
constexpr unsigned long P_CV_LAYER_VERTEX_HEIGHT_DIFF_TOK = 639;
// Each view is named by the heading of the column that sets it apart: texts 105 to 107 are
// words of other pages and would name the views wrongly.
constexpr unsigned long TT_NAMES_TOK = P_CV_LINE_NAME_TOK;
constexpr unsigned long TT_HEIGHTS_TOK = P_CV_LAYER_VERTEX_HEIGHT_TOK;
constexpr unsigned long TT_HEIGHT_DIFFS_TOK = P_CV_LAYER_VERTEX_HEIGHT_DIFF_TOK;

// The line kind whose line a type's choice is compared by.
int ReferenceKind(int nType)
{
    // A slope or cross slope is represented by its left line and a crown by its middle one. The
    // result -1 makes StoreCtrls leave the model alone.
    switch (nType)
    {
    case SELTYPE_Stringline: return OWM::LINE_Mid;
    case SELTYPE_Slope: return OWM::LINE_LftSlope;
    case SELTYPE_XSlope: return OWM::LINE_LftXSlope;
    case SELTYPE_Crown: return OWM::LINE_MidCrown;
    case SELTYPE_2ndLine: return OWM::LINE_2nd;
    default: return -1;
    }
}

// The line kinds a type sets, left to right.
std::vector<int> KindsOfType(int nType)
{
    // The order matters: TakeChosenLines pairs the kinds with consecutive items, the first kind
    // with the first item. An empty list means the type is unknown here.
    switch (nType)
    {
    case SELTYPE_Stringline: return {OWM::LINE_Mid};
    case SELTYPE_Slope: return {OWM::LINE_LftSlope, OWM::LINE_RgtSlope};
    case SELTYPE_XSlope: return {OWM::LINE_LftXSlope, OWM::LINE_RgtXSlope};
    case SELTYPE_Crown: return {OWM::LINE_LftCrown, OWM::LINE_MidCrown, OWM::LINE_RgtCrown};
    case SELTYPE_2ndLine: return {OWM::LINE_2nd};
    default: return {};
    }
}

// Where the items of a type's lines lie relative to the chosen one.
int FirstItemOffset(int nType)
{
    // The row of a crown stands for its middle line, so a crown chosen at index 4 takes items 3, 4
    // and 5. A slope chosen at index 4 takes items 4 and 5.
    return nType == SELTYPE_Crown ? -1 : 0;
}

// The outcome of the search is not checked here. UpdateCtrls and OnTableEvent test the pointer
// themselves; AddItemRow and SelectReferenceRow use it untested and rely on UpdateCtrls having
// found the entry before it calls them.
ListItemCollectionPtrT ActiveEntry(const SelectElementModelC& oModel)
{
    ListItemCollectionPtrT spEntry;
    oModel.FindSelectionEntry(spEntry, oModel.GetActiveSelectionType());
    return spEntry;
}

// Decides both which columns exist and which cells are filled. The columns are fixed once, when
// the dialog is created, while the rows ask again on every update.
bool NamesOnly(const SelectElementModelC& oModel)
{
    return IsIndividualLineSetoutMethod() || oModel.GetActiveSelectionType() == SELTYPE_2ndLine;
}

StringC DistanceText(const KRT::ValueC& oValue)
{
    return oValue.IsValid() ? GUI::FormatDistance(oValue.GetDbl(), 0) : ListCtrl::EmptyCellText();
}

// The height of the centreline in the selected cross section; invalid when the section
// does not hold the centreline once or holds it without a height on its line.
KRT::ValueC CentrelineHeight()
{
    const OWM* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        return KRT::ValueC();
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poObjWizModel->GetSelectedLayer(spLayer);
    GMP::RefCountPtrC<CrossSectionC> spSection;
    poObjWizModel->GetSelectedCrossSection(spSection);
    // The layer supplies the centreline's id and the section its node, so the height needs both.
    if (!spLayer || !spSection)
    {
        return KRT::ValueC();
    }
    NodeCollectionT oNodes;
    const ElementIdentityC oCentreline(spLayer->GetCentrelineId(), ElementIdentityC::SD_RoadJob);
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // The order of the tests matters: GetItem fills spNode, which IsLineUndefined then looks at. A
    // section with two nodes for the centreline gives no height, because neither could be
    // preferred.
    if (spSection->FindNodes(oCentreline, oNodes) != 1 || !oNodes.GetItem(0, spNode) || IsLineUndefined(spNode, true))
    {
        return KRT::ValueC();
    }
    return spNode->GetHeight();
}
} // namespace

SelectElementAlignTableDlgC::SelectElementAlignTableDlgC(SelectElementModelC* poModel)
    : m_oTableObserver(this, &SelectElementAlignTableDlgC::OnTableEvent)
{
    SetDialogNumber(DLG_SelectElementAlign);
    SetHelpId(HELP_SelectElementAlign, 0);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SelectElementAlignTableDlgC::SetModel(poModel)");
    }
}

SelectElementAlignTableDlgC::~SelectElementAlignTableDlgC() = default;

// Null stands for no model as well as for a model of another type, so callers test the result
// before using it.
SelectElementModelC* SelectElementAlignTableDlgC::GetSelectModel() const
{
    return dynamic_cast<SelectElementModelC*>(GetModel());
}

void SelectElementAlignTableDlgC::OnDialogCreated()
{
    SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poTable = new SelectElementAlignListCtrlC(poModel);
    // Columns and views have to exist before SetConfig(0) can pick the first view. The remembered
    // view is applied later, in UpdateCtrls.
    DefineColumns(NamesOnly(*poModel));
    if (!m_poTable->SetConfig(0))
    {
        UTL_ASSERT_TEXT("m_poTable->SetConfig(0)");
    }
    m_poTable->GetSubject().Attach(&m_oTableObserver);
    // A refused table is gone with the refusal.
    if (!SetTable(m_poTable))
    {
        UTL_ASSERT_TEXT("SetTable(m_poTable)");
        // UpdateCtrls and OnTableEvent take a null pointer as the sign that there is no table to
        // work on.
        m_poTable = nullptr;
    }
    GUI::TableDialogC::OnDialogCreated();
}

// Columns are registered with the table first and then combined into views. A names-only table has
// one view; otherwise there are two, which share name and offset and differ in their third column,
// height or height difference.
void SelectElementAlignTableDlgC::DefineColumns(bool bNamesOnly)
{
    const long lModule = ODM::DbApplicationC::AT_Corvane;
    if (bNamesOnly)
    {
        GUI::ColumnDefsC oListConfigCols1(lModule, TT_NAMES_TOK);
        if (!oListConfigCols1.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, ListCtrl::COL_Name))
        {
            UTL_ASSERT_TEXT("oListConfigCols1.AddCol(AL_LEFT, SelectElementAlignListCtrlC::COL_Name)");
        }
        if (!m_poTable->AddCol(StringC(lModule, P_CV_LINE_NAME_TOK), ListCtrl::COL_Name) ||
            !m_poTable->AddConfig(oListConfigCols1))
        {
            UTL_ASSERT_TEXT("m_poTable->AddCol(StringC(ODM::DbApplicationC::AT_Corvane, P_CV_LINE_NAME_TOK), "
                            "SelectElementAlignListCtrlC::COL_Name)");
        }
        return;
    }
    const struct
    {
        unsigned long ulTitle;
        // The third column of the view, after name and offset.
        short nLast;
    } aConfigs[] = {{TT_HEIGHTS_TOK, ListCtrl::COL_Height}, {TT_HEIGHT_DIFFS_TOK, ListCtrl::COL_HeightDiff}};
    const struct
    {
        unsigned long ulToken;
        short nColumn;
    } aColumns[] = {{P_CV_LINE_NAME_TOK, ListCtrl::COL_Name},
                    {P_CV_LAYER_VERTEX_OFF_TOK, ListCtrl::COL_Offset},
                    {P_CV_LAYER_VERTEX_HEIGHT_TOK, ListCtrl::COL_Height},
                    {P_CV_LAYER_VERTEX_HEIGHT_DIFF_TOK, ListCtrl::COL_HeightDiff}};
    for (const auto& oColumn : aColumns)
    {
        if (!m_poTable->AddCol(StringC(lModule, oColumn.ulToken), oColumn.nColumn))
        {
            UTL_ASSERT_TEXT("m_poTable->AddCol(StringC(ODM::DbApplicationC::AT_Corvane, unToken), nColumn)");
        }
    }
    for (const auto& oConfig : aConfigs)
    {
        GUI::ColumnDefsC oListConfigCols(lModule, oConfig.ulTitle);
        for (const short nColumn : std::initializer_list<short>{ListCtrl::COL_Name, ListCtrl::COL_Offset, oConfig.nLast})
        {
            if (!oListConfigCols.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, nColumn))
            {
                UTL_ASSERT_TEXT("oListConfigCols.AddCol(AL_LEFT, nColumn)");
            }
        }
        if (!m_poTable->AddConfig(oListConfigCols))
        {
            UTL_ASSERT_TEXT("m_poTable->AddConfig(oListConfigCols)");
        }
    }
}

void SelectElementAlignTableDlgC::OnDialogActivated()
{
    ReadCfgSetData();
    // A row chosen during an earlier activation must not count as a choice in this one.
    m_bSelectionChanged = false;
    if (const SelectElementModelC* poModel = GetSelectModel())
    {
        // The index is also the line kind, so m_aoIds[kind] holds the identity of that kind.
        // LINE_COUNT therefore has to cover every kind that KindsOfType can return.
        for (size_t n = 0; n < LINE_COUNT; ++n)
        {
            poModel->GetSelectedLineId(m_aoIds[n], static_cast<int>(n));
        }
    }
    GUI::TableDialogC::OnDialogActivated();
}

void SelectElementAlignTableDlgC::OnDialogDeactivated()
{
    // The view is written only when the page is left with CONT; any other exit leaves the stored
    // set as it was.
    if (GetExitCode() == GUI::EC_KEY_CONT && !StoreCfgSetData())
    {
        UTL_ASSERT_TEXT("StoreCfgSetData()");
    }
    GUI::TableDialogC::OnDialogDeactivated();
}

void SelectElementAlignTableDlgC::UpdateCtrls()
{
    const SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const ListItemCollectionPtrT spEntry = ActiveEntry(*poModel);
    if (!spEntry)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_poTable != nullptr)
    {
        // Rows are rebuilt from nothing on each update. The none row has to be added before the
        // items, because AddItemRow asks IsNoneRowShown when it forms a row id.
        m_poTable->ClearRows();
        if (IsDataJobLineMethod())
        {
            m_poTable->SetNoneRow(true);
        }
        // A crown's middle line needs a line on either side, a slope's left line one on
        // its right.
        const unsigned unCount = spEntry->GetItemCount();
        // With five items the indexes are 0 to 4; a crown type drops index 0 and an edge type
        // drops index 4. TakeChosenLines needs the same neighbours when a row is chosen.
        const unsigned unFirst = spEntry->IsCrownType() ? 1 : 0;
        // The count is unsigned, so the test for zero keeps an empty entry from wrapping round to
        // a huge end index.
        const unsigned unEnd = unCount - (spEntry->IsEdgeType() && unCount > 0 ? 1 : 0);
        const bool bNamesOnly = NamesOnly(*poModel);
        // Looked up once for all rows, and not at all when no height difference will be shown.
        const KRT::ValueC oRefHeight = bNamesOnly ? KRT::ValueC() : CentrelineHeight();
        for (unsigned i = unFirst; i < unEnd; ++i)
        {
            AddItemRow(*poModel, i, bNamesOnly, oRefHeight);
        }
        if (unCount > 0)
        {
            SelectReferenceRow(*poModel);
        }
        // The remembered view may not exist in this table, for example view 1 when the names-only
        // table has just view 0. If it is refused, the first view is shown.
        if (!m_poTable->SetConfig(m_nTableConfig))
        {
            m_poTable->SetConfig(0);
        }
    }
    GUI::TableDialogC::UpdateCtrls();
}

void SelectElementAlignTableDlgC::AddItemRow(const SelectElementModelC& oModel, unsigned unIndex, bool bNamesOnly,
                                             const KRT::ValueC& oRefHeight)
{
    const ListItemCollectionPtrT spEntry = ActiveEntry(oModel);
    ListItemPtrT spItem;
    // Lines of the data job have their own page.
    if (!spEntry->GetListItem(unIndex, spItem) || spItem->GetSource() != ElementIdentityC::SD_RoadJob)
    {
        return;
    }
    // Row id 0 belongs to the none row, so list id 7 becomes row 8 while that row is shown and
    // stays 7 otherwise. SelectReferenceRow adds the same shift and OnTableEvent takes it off; the
    // three have to change together.
    const short nItemId = static_cast<short>(spItem->GetItemId() + (m_poTable->IsNoneRowShown() ? 1 : 0));
    if (!m_poTable->AddRow(nItemId))
    {
        UTL_ASSERT_TEXT("m_poTable->AddRow(nItemId)");
    }
    if (!m_poTable->SetCellText(ListCtrl::COL_Name, nItemId, spItem->GetName()))
    {
        UTL_ASSERT_TEXT("m_poTable->SetCellText(SelectElementAlignListCtrlC::COL_Name, nItemId, spItem->GetName())");
    }
    if (bNamesOnly)
    {
        return;
    }
    // Names-only rows have returned by now, so the empty reference height UpdateCtrls passes for
    // them is never used.
    const KRT::ValueC oHeightDiff = spItem->GetHeight() - oRefHeight;
    // The offset is unscaled for display, while both height columns show their values without that
    // step.
    if (!m_poTable->SetCellText(ListCtrl::COL_Offset, nItemId, DistanceText(UnscaleDistance(spItem->GetOffset()))))
    {
        UTL_ASSERT_TEXT("m_poTable->SetCellText(SelectElementAlignListCtrlC::COL_Offset, nItemId, strText)");
    }
    if (!m_poTable->SetCellText(ListCtrl::COL_Height, nItemId, DistanceText(spItem->GetHeight())))
    {
        UTL_ASSERT_TEXT("m_poTable->SetCellText(SelectElementAlignListCtrlC::COL_Height, nItemId, strText)");
    }
    if (!m_poTable->SetCellText(ListCtrl::COL_HeightDiff, nItemId, DistanceText(oHeightDiff)))
    {
        UTL_ASSERT_TEXT("m_poTable->SetCellText(SelectElementAlignListCtrlC::COL_HeightDiff, nItemId, strText)");
    }
}

void SelectElementAlignTableDlgC::SelectReferenceRow(const SelectElementModelC& oModel)
{
    const ListItemCollectionPtrT spEntry = ActiveEntry(oModel);
    ElementIdentityC oReference;
    oModel.GetReferenceLineId(oReference, oModel.GetActiveSelectionType());
    int nIndex = -1;
    ListItemPtrT spItem;
    // nIndex can be used only after the identity was found, hence the chained calls.
    if (spEntry->GetIndexForUniqueIdentity(oReference, nIndex) && spEntry->GetListItem(static_cast<unsigned>(nIndex), spItem))
    {
        // A reference line from another source has no row here, so no row is selected for it. The
        // none row is not selected either, since that would say no line is set; it is chosen only
        // when the reference is not among the items.
        if (spItem->GetSource() == ElementIdentityC::SD_RoadJob)
        {
            const short nItemId = static_cast<short>(spItem->GetItemId() + (m_poTable->IsNoneRowShown() ? 1 : 0));
            if (!m_poTable->SetSelectedId(nItemId))
            {
                UTL_ASSERT_TEXT("m_poTable->SetSelectedId(nItemId)");
            }
        }
    }
    else if (m_poTable->IsNoneRowShown())
    {
        m_poTable->SetSelectedId(GUI::ListMultiColCtrlC::NONE_ROW_ID);
    }
}

void SelectElementAlignTableDlgC::OnTableEvent(long lEventId, long)
{
    if (m_poTable == nullptr)
    {
        return;
    }
    if (lEventId == GUI::ListMultiColCtrlC::EVT_ConfigChanged)
    {
        // A change of view is remembered for the next UpdateCtrls and for storing, but does not
        // count as a choice of line.
        m_nTableConfig = m_poTable->GetConfig();
        return;
    }
    if (lEventId != GUI::ListMultiColCtrlC::EVT_RowChosen)
    {
        return;
    }
    m_bSelectionChanged = true;
    const SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr || ConfigContainerC::Instance()->GetActiveObjectWizardModel() == nullptr)
    {
        return;
    }
    const ListItemCollectionPtrT spEntry = ActiveEntry(*poModel);
    if (!spEntry)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // All kinds are cleared before the row is resolved, so the none row, or a row whose lines
    // cannot be taken, leaves no earlier identity behind.
    for (ElementIdentityC& oId : m_aoIds)
    {
        oId.SetUniqueId(0);
    }
    // Undoes the shift of AddItemRow: row 8 gives list id 7 while the none row is shown. The none
    // row itself gives -1, and if no item has that id the identities stay cleared.
    const short nListId = static_cast<short>(m_poTable->GetSelectedId() - (m_poTable->IsNoneRowShown() ? 1 : 0));
    int nIndex = -1;
    if (spEntry->GetIndexForListId(nListId, nIndex))
    {
        TakeChosenLines(*poModel, nIndex);
    }
}

bool SelectElementAlignTableDlgC::TakeChosenLines(const SelectElementModelC& oModel, int nIndex)
{
    const int nType = oModel.GetActiveSelectionType();
    const std::vector<int> vKinds = KindsOfType(nType);
    if (vKinds.empty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ListItemCollectionPtrT spEntry;
    oModel.FindSelectionEntry(spEntry, nType);
    // The items are collected in full before m_aoIds is touched, so a missing neighbour cannot
    // leave half a slope or crown behind.
    std::vector<ListItemPtrT> vItems(vKinds.size());
    for (size_t n = 0; n < vKinds.size(); ++n)
    {
        // Kept signed so that a crown chosen at index 0 gives -1 and is turned down before the
        // cast to unsigned.
        const int nAt = nIndex + FirstItemOffset(nType) + static_cast<int>(n);
        if (nAt < 0 || !spEntry->GetListItem(static_cast<unsigned>(nAt), vItems[n]))
        {
            return false;
        }
    }
    for (size_t n = 0; n < vKinds.size(); ++n)
    {
        m_aoIds[static_cast<size_t>(vKinds[n])] = vItems[n]->GetIdentity();
    }
    return true;
}

void SelectElementAlignTableDlgC::StoreCtrls()
{
    SelectElementModelC* poModel = GetSelectModel();
    if (!m_bSelectionChanged || poModel == nullptr)
    {
        return;
    }
    const int nType = poModel->GetActiveSelectionType();
    const int nKind = ReferenceKind(nType);
    if (nKind < 0)
    {
        return;
    }
    ElementIdentityC oCurrent;
    poModel->GetSelectedLineId(oCurrent, nKind);
    // The reference kind stands for the whole set of lines: if it is unchanged, none of the type's
    // lines are written.
    const ElementIdentityC& oChosen = m_aoIds[static_cast<size_t>(nKind)];
    // A data-job line is not replaced by none here; the lines page takes it away.
    if (oCurrent == oChosen ||
        (oCurrent.IsValidForSource(ElementIdentityC::SD_DataJob) && !oChosen.IsValidForSource(ElementIdentityC::SD_RoadJob)))
    {
        return;
    }
    // The lines of a type are written together, so those of a new choice do not mix with the old
    // ones. After a choice of none these identities are cleared ones.
    for (const int nLineKind : KindsOfType(nType))
    {
        poModel->SetSelectedLine(m_aoIds[static_cast<size_t>(nLineKind)], nLineKind);
    }
}

bool SelectElementAlignTableDlgC::ReadCfgSetData()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, CFG_SET);
    unsigned long ulVersion = 0;
    short nConfig = 0;
    // The version has to be read and accepted before the value. The value goes into a local first,
    // so a failed read leaves m_nTableConfig as it was, 0 in a new dialog.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_SET_VERSION ||
        !oArchive.ReadShort(nConfig))
    {
        return false;
    }
    m_nTableConfig = nConfig;
    return true;
}

bool SelectElementAlignTableDlgC::StoreCfgSetData()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, CFG_SET, ConfigSetArchiveC::MODE_Write);
    // Version first and value second, the order in which ReadCfgSetData reads them. Store runs
    // only if the value could be written.
    oArchive.SetVersionNumber(CFG_SET_VERSION);
    return oArchive.WriteShort(m_nTableConfig) && oArchive.Store();
}
} // namespace CV
