#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"

namespace SXS
{
class TemplateComboBoxC;
class TemplateHelperC;

// The survey page's template line: the template to measure with, chosen in its box or in
// the template list the box opens.
class TemplateCtrlC : public GUI::ComboLineCtrlC, public GUI::ModelHandlerC
{
public:
    explicit TemplateCtrlC(TemplateHelperC* poTemplateHelper);
    ~TemplateCtrlC() override = default;

    // The template model goes to the box, which hands it to the list.
    bool SetModel(GUI::ModelC* poModel) override;
    bool OnSelect(long lEntryId) override;
    bool OnTextEntered(const StringC& strText) override;
    // Empty while the job has no template.
    void GetTemplateName(StringC& strName) const;

private:
    TemplateComboBoxC* GetTemplateComboBox() const;

    TemplateHelperC* m_poTemplateHelper;
};
} // namespace SXS
