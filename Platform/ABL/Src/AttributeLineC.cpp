/*
 * Ties a text input to one attribute of the survey model: Refresh shows the model's value as text,
 * and OnEntered writes the typed text back. Both let GetAttributeNum pick the attribute and cope
 * with a missing model.
 */
#include "ABL/AttributeLineC.h"

#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineStringInputC.h"

namespace ABL
{
AttributeLineC::AttributeLineC() : SurveyModelLineC(IC_String, LABEL_TOK)
{
    SetId(FIRST_LINE_ID);
}

unsigned char AttributeLineC::GetAttributeNum() const
{
    // A number set on the line itself wins over the one worked out from its id.
    if (m_ucAttributeNum != NUM_None)
    {
        return m_ucAttributeNum;
    }
    // FIRST_LINE_ID + 2 gives attribute 2; an id outside the LINE_COUNT lines falls back to 0, the
    // first line's number.
    const long lNum = GetId() - FIRST_LINE_ID;
    return lNum >= 0 && lNum < LINE_COUNT ? static_cast<unsigned char>(lNum) : 0;
}

void AttributeLineC::Refresh()
{
    const SurveyModelC* poModel = GetSurveyModel();
    const ODM::DbVariantC oValue = poModel == nullptr ? ODM::DbVariantC() : poModel->GetAttributeValue(GetAttributeNum());
    StringC strText;
    if (oValue.IsText())
    {
        strText = oValue.GetKind() == ODM::VT_WText ? StringC(oValue.GetWText()) : StringC::FromUtf8(oValue.GetText());
    }
    else if (oValue.IsNumeric())
    {
        strText = oValue.GetKind() == ODM::VT_Double ? StringC::Format(L"%g", oValue.GetDouble())
                                                     : StringC::Format(L"%lld", oValue.GetLongLong());
    }
    GetStringInputCtrl()->SetString(strText);
}

ODM::DbVariantC AttributeLineC::GetAttributeValue() const
{
    const StringC& strText = GetStringInputCtrl()->GetString();
    // Empty input becomes a default variant, not an empty text; other input goes out as wide text
    // even where Refresh showed a number.
    return strText.IsEmpty() ? ODM::DbVariantC() : ODM::DbVariantC(ODM::VT_WText, strText.GetWStr(), -1);
}

void AttributeLineC::OnEntered()
{
    if (SurveyModelC* poModel = GetSurveyModel())
    {
        poModel->SetAttributeValue(GetAttributeValue(), GetAttributeNum());
    }
}
} // namespace ABL
