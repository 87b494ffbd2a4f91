/*
 * Draws the rows of the template element table from whatever element the list iterator currently
 * stands on. The constructor hands the iterator to the base list, keeps its own typed pointer to
 * it and sets up one column configuration. Filling a row then copies the current element out of
 * the iterator and turns it into three cell texts, with a substitute text where the element has no
 * code.
 */
#include "SXS_TemplateElementDynList.h"

#include "GUI/ColumnDefsC.h"
#include "ODM/DbApplicationC.h"
#include "SXS_TemplateElement.h"
#include "SXS_TemplateElementListIterator.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_XSection;
constexpr unsigned long P_SXS_NUMBER_TOK = 32;
constexpr unsigned long P_SXS_CODE_TOK = 33;
constexpr unsigned long P_SXS_CODE_TYPE_TOK = 34;
constexpr unsigned long TXT_NoCodeShown = 5866;
// Common texts of the database code types 2 to 5.
constexpr unsigned long TXT_FirstCodeType = 6143;

// The four texts have consecutive numbers, so type 3 gives 6143 + (3 - 2) = 6144 and type 5 gives
// 6146. A type outside 2 to 5 gets the text for no code.
StringC CodeTypeText(long lCodeType)
{
    if (lCodeType < 2 || lCodeType > 5)
    {
        UTL_ASSERT_TEXT("false");
        return StringC(0, TXT_NoCodeShown);
    }
    return StringC(0, TXT_FirstCodeType + static_cast<unsigned long>(lCodeType - 2));
}
} // namespace

TemplateElementDynListC::TemplateElementDynListC(TemplateElementListIteratorC* poIterator)
    : GUI::ListDynCtrlC(poIterator), m_poTemplateElementListIterator(poIterator)
{
    if (m_poTemplateElementListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poTemplateElementListIterator");
    }
    GUI::ColumnDefsC oConfigCols1(MODULE, P_SXS_NUMBER_TOK);
    const struct
    {
        ColumnE eColumn;
        unsigned long ulToken;
    } aColumns[] = {{TEC_No, P_SXS_NUMBER_TOK}, {TEC_Code, P_SXS_CODE_TOK}, {TEC_CodeType, P_SXS_CODE_TYPE_TOK}};
    // A column goes in twice under the same id: into the configuration and, with its heading text,
    // into the list itself.
    for (const auto& oColumn : aColumns)
    {
        if (!oConfigCols1.AddCol(AL_LEFT, oColumn.eColumn))
        {
            UTL_ASSERT_TEXT("oConfigCols1.AddCol(AL_LEFT, TEC_No )");
        }
        if (!AddCol(StringC(MODULE, oColumn.ulToken), oColumn.eColumn))
        {
            UTL_ASSERT_TEXT("AddCol( StringC(ODM::DbApplicationC::AT_XSection, P_SXS_NUMBER_TOK), TEC_No)");
        }
    }
    AddConfig(oConfigCols1);
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("SetConfig(0)");
    }
}

bool TemplateElementDynListC::GetTemplateElement(TemplateElementC& oTemplateElement)
{
    return m_poTemplateElementListIterator != nullptr
           && m_poTemplateElementListIterator->GetTemplateElement(oTemplateElement);
}

// The element comes from the iterator's position; nRowIndex only says where the texts go. False
// means there was no element and no cell was written.
bool TemplateElementDynListC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    TemplateElementC oElement;
    if (!GetTemplateElement(oElement))
    {
        return false;
    }
    // Without a code both code cells show the same substitute text, and the code type is not
    // looked at.
    const bool bCode = oElement.HasCode();
    const StringC strCode = bCode ? oElement.m_strCodeName : StringC(0, TXT_NoCodeShown);
    const StringC strCodeType = bCode ? CodeTypeText(oElement.m_eCodeType) : StringC(0, TXT_NoCodeShown);
    if (!oRow.SetCellText(TEC_No, nRowIndex, StringC::Format(L"%d", oElement.m_ucNumber)))
    {
        UTL_ASSERT_TEXT("poRow->SetItemText( TEC_No, strTemp )");
    }
    if (!oRow.SetCellText(TEC_Code, nRowIndex, strCode))
    {
        UTL_ASSERT_TEXT("poRow->SetItemText( TEC_Code, strCode )");
    }
    if (!oRow.SetCellText(TEC_CodeType, nRowIndex, strCodeType))
    {
        UTL_ASSERT_TEXT("poRow->SetItemText( TEC_CodeType, strCodeType )");
    }
    return true;
}
} // namespace SXS
