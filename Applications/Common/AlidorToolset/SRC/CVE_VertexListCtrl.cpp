/*
 * Shows the vertex rows in one of several column sets, each made of the name and two values. The
 * constructor adds the columns and the sets, and the configuration's m_nLayerChoice picks the set
 * shown, both there and in Update. Whether absolute heights appear depends on the template choice
 * in the same configuration. The rows belong to the iterator, which the control uses but does not
 * own; FillRow copies the texts of the iterator's current row into the cells.
 */
#include "CVE_VertexListCtrl.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_VertexList.h"
#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

#include <iterator>
#include <utility>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Name = 83;
constexpr unsigned long TOK_HOffset = 250;
constexpr unsigned long TOK_VOffset = 251;
constexpr unsigned long TOK_Slope = 252;
constexpr unsigned long TOK_Length = 253;
constexpr unsigned long TOK_Height = 254;
constexpr unsigned long TOK_CLHOffset = 255;
constexpr unsigned long TOK_CLVOffset = 256;
constexpr unsigned long TOK_FirstSet = 258;
// These numbers identify a column in AddCol, in the sets and in SetCellText, so the three uses
// must agree. They do not give the order in which the columns are added.
constexpr short COL_Name = 0;
constexpr short COL_HOffset = 1;
constexpr short COL_VOffset = 2;
constexpr short COL_Slope = 3;
constexpr short COL_Height = 4;
constexpr short COL_CLHOffset = 5;
constexpr short COL_CLVOffset = 6;
constexpr short COL_Length = 7;
constexpr short WITH_REF_HEIGHT = 2;
// The first four sets do without the height column; those from index 4 on need it and must stay at
// the end of SET_COLUMNS.
constexpr unsigned short SETS_WITHOUT_HEIGHT = 4;

// The two values of each input method beside the name, in the methods' order.
constexpr short SET_COLUMNS[][2] = {{COL_HOffset, COL_Slope},     {COL_HOffset, COL_VOffset},
                                    {COL_CLHOffset, COL_CLVOffset}, {COL_Length, COL_Slope},
                                    {COL_HOffset, COL_Height},     {COL_CLHOffset, COL_Height}};

// A missing list, model or configuration all come out as null, so callers have one test to make.
ConfigModelC* ConfigOf(const VertexListIteratorC* poList)
{
    return poList != nullptr && poList->GetCVEModel() != nullptr ? poList->GetCVEModel()->GetConfigModel() : nullptr;
}
} // namespace

VertexListCtrlC::VertexListCtrlC(VertexListIteratorC* poVertexListIter)
    : GUI::ListDynCtrlC(poVertexListIter), m_poVertexListIter(poVertexListIter)
{
    if (poVertexListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poVertexListIter");
        return;
    }
    ConfigModelC* poConfig = ConfigOf(poVertexListIter);
    const bool bWithHeight = ShowsHeight();
    AddColumns(bWithHeight);
    if (poConfig == nullptr)
    {
        return;
    }
    // A choice kept from a template with a reference height may name a set that was not added
    // here. Choice 5, for example, falls back to set 0, and the configuration is changed with it.
    if (!bWithHeight && poConfig->m_nLayerChoice >= SETS_WITHOUT_HEIGHT)
    {
        poConfig->m_nLayerChoice = 0;
    }
    if (!SetConfig(static_cast<short>(poConfig->m_nLayerChoice)))
    {
        UTL_ASSERT_TEXT("SetConfig(m_poVertexListIter->GetCVEModel()->GetConfigModel()->m_nVertexListConfig)");
    }
}

VertexListCtrlC::~VertexListCtrlC()
{
    m_poVertexListIter = nullptr;
}

void VertexListCtrlC::AddColumns(bool bWithHeight)
{
    const std::pair<short, unsigned long> aColumns[] = {
        {COL_Name, TOK_Name},          {COL_HOffset, TOK_HOffset},     {COL_VOffset, TOK_VOffset},
        {COL_Slope, TOK_Slope},        {COL_Length, TOK_Length},       {COL_CLHOffset, TOK_CLHOffset},
        {COL_CLVOffset, TOK_CLVOffset}, {COL_Height, TOK_Height}};
    for (const auto& [nColumn, ulToken] : aColumns)
    {
        // The height column is passed over without a report when the template has no reference
        // height; a report means that AddCol itself failed.
        if ((nColumn != COL_Height || bWithHeight) && !AddCol(StringC(EDITOR_TEXTS, ulToken), nColumn))
        {
            UTL_ASSERT_TEXT("AddCol(StringC(10120, ulToken), nColumn)");
        }
    }
    const auto nSets = static_cast<unsigned short>(bWithHeight ? std::size(SET_COLUMNS) : SETS_WITHOUT_HEIGHT);
    for (unsigned short n = 0; n < nSets; ++n)
    {
        // The index of a set is also its number in SetConfig and its distance from the first title
        // text: set 2 shows the two centre-line offsets under text 260.
        GUI::ColumnDefsC oSet(EDITOR_TEXTS, TOK_FirstSet + n);
        oSet.AddCol(AL_LEFT, COL_Name);
        oSet.AddCol(AL_LEFT, SET_COLUMNS[n][0]);
        oSet.AddCol(AL_LEFT, SET_COLUMNS[n][1]);
        if (!AddConfig(oSet))
        {
            UTL_ASSERT_TEXT("AddConfig(oSet)");
        }
    }
}

// The columns are added once, in the constructor, but FillRow asks this again for every row. The
// template choice must therefore stay the same while the table lives.
bool VertexListCtrlC::ShowsHeight() const
{
    const ConfigModelC* poConfig = ConfigOf(m_poVertexListIter);
    return poConfig != nullptr && poConfig->m_nTemplateChoice == WITH_REF_HEIGHT;
}

void VertexListCtrlC::Update(bool bRebuild)
{
    const ConfigModelC* poConfig = ConfigOf(m_poVertexListIter);
    if (poConfig == nullptr)
    {
        return;
    }
    // The column set is chosen before the rows are refreshed and drawn, so the drawing already
    // uses it.
    if (!SetConfig(static_cast<short>(poConfig->m_nLayerChoice)))
    {
        UTL_ASSERT_TEXT("SetConfig(m_poVertexListIter->GetCVEModel()->GetConfigModel()->m_nVertexListConfig)");
    }
    m_poVertexListIter->Refresh(bRebuild);
    Redraw(0);
}

// The values come from the iterator's current row; nRowIndex only says where they are written. The
// iterator must stand on the wanted row before the call. The cells are filled whichever set is
// shown.
bool VertexListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const VertexRowDataC* poRow = m_poVertexListIter != nullptr ? m_poVertexListIter->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(COL_Name, nRowIndex, poRow->m_strName);
    oRow.SetCellText(COL_HOffset, nRowIndex, poRow->m_strHOffset);
    oRow.SetCellText(COL_VOffset, nRowIndex, poRow->m_strVOffset);
    oRow.SetCellText(COL_Slope, nRowIndex, poRow->m_strSlope);
    oRow.SetCellText(COL_Length, nRowIndex, poRow->m_strLength);
    oRow.SetCellText(COL_CLHOffset, nRowIndex, poRow->m_strCLHOffset);
    oRow.SetCellText(COL_CLVOffset, nRowIndex, poRow->m_strCLVOffset);
    if (ShowsHeight())
    {
        oRow.SetCellText(COL_Height, nRowIndex, poRow->m_strHeight);
    }
    return true;
}

GUI::ListIteratorC* VertexListCtrlC::GetListIterator() const
{
    if (m_poVertexListIter == nullptr)
    {
        UTL_ASSERT_TEXT("m_poVertexListIter != 0");
    }
    return m_poVertexListIter;
}
} // namespace CVE
