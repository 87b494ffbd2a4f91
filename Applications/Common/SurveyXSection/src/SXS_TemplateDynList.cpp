/*
 * Shows the templates as a two-column table, filling each row from a template cursor. The iterator
 * handed to the base list is the same object that FillRow, GetTemplate and ResetIterator use, so
 * moving it changes what all of them see. It either belongs to the caller or is created here and
 * kept in m_poOwnIterator. Columns and their configuration are set up once, in the constructor.
 */
#include "SXS_TemplateDynList.h"

#include "GUI/ColumnDefsC.h"
#include "ODM/DbApplicationC.h"
#include "SXS_TemplateCollection.h"
#include "SXS_TemplateListIterator.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_XSection;
constexpr unsigned long P_SXS_TEMPLATES_TOK = 19;
constexpr unsigned long P_SXS_NO_ELEMENTS_TOK = 20;

// Called from the initializer list, before any member exists, because the base class needs its
// iterator first. A new iterator has no owner until the constructor body takes it.
TemplateListIteratorC* IteratorFor(TemplateListIteratorC* poIterator, TemplateCollectionC* poCollection)
{
    return poIterator != nullptr ? poIterator : new TemplateListIteratorC(poCollection);
}
} // namespace

TemplateDynListC::TemplateDynListC(TemplateListIteratorC* poTemplateListIterator,
                                   TemplateCollectionC* poTemplateCollection)
    : GUI::ListDynCtrlC(IteratorFor(poTemplateListIterator, poTemplateCollection)),
      m_poTemplateListIterator(dynamic_cast<TemplateListIteratorC*>(GUI::ListDynCtrlC::GetListIterator())),
      m_poTemplateCollection(poTemplateCollection)
{
    // Only an iterator created here is taken over; one passed in stays with the caller. The
    // pointer was read back from the base list, as the result of IteratorFor is kept nowhere else.
    if (poTemplateListIterator == nullptr)
    {
        m_poOwnIterator.reset(m_poTemplateListIterator);
    }
    if (poTemplateListIterator == nullptr && m_poTemplateCollection == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poTemplateListIterator || 0!=m_poTemplateCollection");
    }
    GUI::ColumnDefsC oConfigCols1(MODULE, P_SXS_TEMPLATES_TOK);
    if (!oConfigCols1.AddCol(AL_LEFT, TC_Name))
    {
        UTL_ASSERT_TEXT("oConfigCols1.AddCol(AL_LEFT, TC_Name )");
    }
    if (!oConfigCols1.AddCol(AL_LEFT, TC_NumOfElements))
    {
        UTL_ASSERT_TEXT("oConfigCols1.AddCol(AL_LEFT, TC_NumOfElements )");
    }
    if (!AddCol(StringC(MODULE, P_SXS_TEMPLATES_TOK), TC_Name))
    {
        UTL_ASSERT_TEXT("AddCol( StringC(ODM::DbApplicationC::AT_XSection, P_SXS_TEMPLATES_TOK), TC_Name)");
    }
    if (!AddCol(StringC(MODULE, P_SXS_NO_ELEMENTS_TOK), TC_NumOfElements))
    {
        UTL_ASSERT_TEXT("AddCol( StringC(ODM::DbApplicationC::AT_XSection, P_SXS_NO_ELEMENTS_TOK), TC_NumOfElements)");
    }
    // The configuration gets its columns first and is added before SetConfig, which selects by
    // index.
    AddConfig(oConfigCols1);
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("SetConfig(0)");
    }
}

// Defined here because deleting through the unique_ptr needs the complete iterator type, which the
// header only forward declares.
TemplateDynListC::~TemplateDynListC() = default;

// Does not move the cursor: the row shows the template it stands on. False means there was no
// template to show; a cell that cannot be set is only reported, and the row still counts as
// filled.
bool TemplateDynListC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    TemplateC oTemplate;
    if (m_poTemplateListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!m_poTemplateListIterator->GetTemplate(oTemplate))
    {
        return false;
    }
    if (!oRow.SetCellText(TC_Name, nRowIndex, oTemplate.m_strName))
    {
        UTL_ASSERT_TEXT("poRow->SetItemText( TC_Name, oTemplate.m_strName )");
    }
    // The cast gives %d the int it expects; a template with 12 elements shows 12.
    if (!oRow.SetCellText(TC_NumOfElements, nRowIndex,
                          StringC::Format(L"%d", static_cast<int>(oTemplate.m_vecElements.size()))))
    {
        UTL_ASSERT_TEXT("poRow->SetItemText( TC_NumOfElements, strTemp )");
    }
    return true;
}

void TemplateDynListC::ResetIterator()
{
    if (m_poTemplateListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poTemplateListIterator->Reset();
}

bool TemplateDynListC::GetTemplate(TemplateC& oTemplate)
{
    if (m_poTemplateListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poTemplateListIterator");
        return false;
    }
    return m_poTemplateListIterator->GetTemplate(oTemplate);
}
} // namespace SXS
