/*
 * Edits the model's attribute text and remembers the texts entered, latest first. The list is one
 * static shared by all instances, and OnEntered alone changes it, so a reference from GetUsedTexts
 * sees later entries too.
 */
#include "ABL/AttributeTextLineC.h"

#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineStringInputC.h"

#include <algorithm>

namespace ABL
{
namespace
{
std::vector<StringC>& UsedTexts()
{
    static std::vector<StringC> s_vecTexts;
    return s_vecTexts;
}
} // namespace

AttributeTextLineC::AttributeTextLineC() : SurveyModelLineC(IC_String, LABEL_TOK)
{
    SetId(LINE_ID);
}

const std::vector<StringC>& AttributeTextLineC::GetUsedTexts()
{
    return UsedTexts();
}

void AttributeTextLineC::Refresh()
{
    const SurveyModelC* poModel = GetSurveyModel();
    GetStringInputCtrl()->SetString(poModel == nullptr ? StringC() : poModel->GetAttributeText());
}

void AttributeTextLineC::OnEntered()
{
    const StringC& strText = GetStringInputCtrl()->GetString();
    if (SurveyModelC* poModel = GetSurveyModel())
        poModel->SetAttributeText(strText);
    // An empty entry still reaches the model above, but is not remembered.
    if (strText.IsEmpty())
        return;
    std::vector<StringC>& vecUsed = UsedTexts();
    // Removing an equal text first avoids duplicates: entering B with A, B, C stored gives B, A,
    // C.
    vecUsed.erase(std::remove_if(vecUsed.begin(), vecUsed.end(),
                                 [&strText](const StringC& strUsed) { return strUsed.Std() == strText.Std(); }),
                  vecUsed.end());
    vecUsed.insert(vecUsed.begin(), strText);
    // The new text is in front, so the cut drops the oldest.
    if (vecUsed.size() > USED_TEXTS)
        vecUsed.resize(USED_TEXTS);
}
} // namespace ABL
