#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace SXS
{
class TemplateHandlingModelC;

// The name of the template being edited; an empty name and that of another template of
// the job are refused.
class TemplateGeneralPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long CTRL_Name = 1;

    explicit TemplateGeneralPageDialogC(TemplateHandlingModelC* poModel);

    void OnDialogCreated() override;
    void StoreCtrls() override;
    // 0 when the name may be stored, 2 when not (the message was shown).
    int CheckInput();

private:
    TemplateHandlingModelC* GetHandlingModel() const;

    GUI::ComboLineCtrlC* m_poNameCtrl = nullptr;
};
} // namespace SXS
