#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace CVE
{
class CVEditorModelC;
class TemplateComboBoxC;

// A line that chooses one of the design's templates by name; ENTER opens the templates page.
class TemplateComboLineC : public GUI::ComboLineCtrlC
{
public:
    TemplateComboLineC(long lId, CVEditorModelC* poModel);

    TemplateComboBoxC* GetTemplateBox() const;
};
} // namespace CVE
