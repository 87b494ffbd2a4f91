/*
 * Offers the measurement job's thematic codes in a combo box and keeps the choice in step with the
 * survey model. The codes are read once, on construction. A choice passes through OnChoice and
 * OnEntered to the model's SetThematicCode; Refresh goes the other way and selects the entry for
 * the model's code. Entry n + 1 stands for m_vecCodes[n], so list and box must change together.
 */
#include "ABL/ThematicCodeLineC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CodeList.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "ODM/DbErrorC.h"

namespace ABL
{
namespace
{
constexpr unsigned long TOK_None = 5544;
} // namespace

ThematicCodeLineC::ThematicCodeLineC()
    : SurveyModelLineC(IC_ComboBox, LABEL_TOK), m_oChoiceObserver(this, &ThematicCodeLineC::OnChoice)
{
    SetId(LINE_ID);
    FillEntries();
    // Choosing an entry raises a different event from entering a value, which the base class
    // already observes.
    GetSubject().Attach(&m_oChoiceObserver);
}

void ThematicCodeLineC::OnChoice(long lEventId, long)
{
    if (lEventId == EVT_ChoiceChanged)
    {
        OnEntered();
    }
}

void ThematicCodeLineC::FillEntries()
{
    try
    {
        ODM::DbDatabaseC* poDatabase = AppSystemInfoC::Instance()->GetJobDatabase(AppSystemInfoC::JM_MeasJob);
        for (const ODM::DbObjectC& oRef : ListCodes(poDatabase))
        {
            CodeS oCode;
            // A code that cannot be loaded is left out; the others are still offered.
            if (LoadCode(oRef, oCode))
            {
                m_vecCodes.push_back({oCode.strName, oCode.lType});
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Codes read before the error stay in the list and are shown below.
        ReportDbError(oError, true);
    }
    ShowEntries();
}

void ThematicCodeLineC::ShowEntries()
{
    GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    // The box may already be filled, since OfferOnly calls this again after shortening the list.
    poBox->RemoveAll();
    poBox->AddItem(StringC(0, TOK_None), ENTRY_None);
    for (size_t n = 0; n < m_vecCodes.size(); ++n)
    {
        poBox->AddItem(m_vecCodes[n].strName, static_cast<short>(n + 1));
    }
}

void ThematicCodeLineC::OfferOnly(long lType)
{
    // The other codes are dropped for good, not hidden: a later call with a different type finds
    // none of them.
    std::erase_if(m_vecCodes, [lType](const CodeEntryS& oCode) { return oCode.lType != lType; });
    ShowEntries();
    // Dropping codes shifts the entry numbers, so the selection has to be found anew.
    Refresh();
}

void ThematicCodeLineC::Refresh()
{
    const SurveyModelC* poModel = GetSurveyModel();
    short nEntry = ENTRY_None;
    for (size_t n = 0; poModel != nullptr && n < m_vecCodes.size(); ++n)
    {
        // Name and type must both match, as codes of different types may share a name. Without a
        // match or a model the entry for none is selected.
        if (m_vecCodes[n].strName == poModel->GetThematicCode() && m_vecCodes[n].lType == poModel->GetThematicCodeType())
        {
            nEntry = static_cast<short>(n + 1);
        }
    }
    GetComboBoxInputCtrl()->SetSelectedId(nEntry);
}

StringC ThematicCodeLineC::GetCode() const
{
    const short nEntry = GetComboBoxInputCtrl()->GetSelectedId();
    // The range is checked before the index is used: entry 3 reads m_vecCodes[2], and the entry
    // for none gives an empty code.
    return nEntry > 0 && static_cast<size_t>(nEntry) <= m_vecCodes.size() ? m_vecCodes[nEntry - 1].strName : StringC();
}

long ThematicCodeLineC::GetCodeType() const
{
    const short nEntry = GetComboBoxInputCtrl()->GetSelectedId();
    return nEntry > 0 && static_cast<size_t>(nEntry) <= m_vecCodes.size() ? m_vecCodes[nEntry - 1].lType : 0;
}

void ThematicCodeLineC::OnEntered()
{
    if (SurveyModelC* poModel = GetSurveyModel())
    {
        // Choosing none passes an empty code with type 0, which clears the model's code.
        poModel->SetThematicCode(GetCode(), GetCodeType());
    }
}
} // namespace ABL
