#pragma once
#include "Common/StringC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ControllerC.h"

namespace GUI
{
class BaseCtrlC;
}

namespace SXS
{
class TemplateHelperC;
class TemplateListIteratorC;

// The template picker's box: the job's templates by name, walked by a cursor of the
// template list; opening it runs the template list for a choice, bound to the same
// cursor. Its model is the survey page's template model.
class TemplateComboBoxC : public GUI::ComboBoxDynCtrlC, public GUI::ControllerC
{
public:
    static constexpr long CTL_TemplateManagementController = 1;

    explicit TemplateComboBoxC(TemplateHelperC* poTemplateHelper);
    ~TemplateComboBoxC() override;

    // The cursor, made on first use (on the template used last, else the first).
    GUI::ListIteratorC* GetListIterator() override;
    // ActivateSelection: the template list, shown now; null without a cursor.
    GUI::TableDialogC* GetListDialog() override;
    // The entries from the cursor's collection, its current template selected.
    void Refresh() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // Empty while there is no cursor or no template.
    void GetTemplateName(StringC& strName) const;
    // The cursor goes to the template of that name; false when there is none.
    bool SelectTemplate(const StringC& strName);
    // The line whose choice the box announces when the list closed; not owned.
    void SetLine(GUI::BaseCtrlC* poLine) { m_poLine = poLine; }

private:
    TemplateListIteratorC* m_poTemplateListIterator = nullptr;
    TemplateHelperC* m_poTemplateHelper;
    StringC m_strSelectionBeforeList;
    GUI::BaseCtrlC* m_poLine = nullptr;
};
} // namespace SXS
