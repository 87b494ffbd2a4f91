#pragma once
#include "GUI/GControllerC.h"

namespace SOA
{
class ChoiceDialogC;
class SetsModelC;

// A controller of one choice page: the surveyor's choice goes into the model's choice
// item at once, and F1 acts on it.
class ChoiceControllerC : public GUI::GControllerC
{
public:
    static constexpr long DLG_Choice = 1;
    static constexpr long ID_Choice = 1;

    ChoiceControllerC(SetsModelC* poSetsModel, ChoiceDialogC* poDialog);

    void OnCtrlValueChanged(long lEventId, long lLineId) override;

protected:
    // Registers the page, sets the choice model and defines F1.
    void SetupChoice(GUI::GModelC* poModel, const char* pszAddDialog, const char* pszSetModel);
    // The chosen value; 0 when the model cannot tell it.
    short GetChoice() const;
    void SetChoice(short nValue, const char* pszAssertion);

    SetsModelC* m_pSetsModel;
    ChoiceDialogC* m_poDialog;
};
} // namespace SOA
