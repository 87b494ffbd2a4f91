#pragma once
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ControllerC.h"

#include <memory>

namespace CVE
{
class CVEditorModelC;
class TemplateListIteratorC;
class TemplatesControllerC;

// The box of the template line: the design's templates by name, the templates page run as
// its sub-controller 0 in selection mode when the surveyor opens it; what is current there
// when it closes with CONT is the box's choice, Back leaves the choice as it was.
class TemplateComboBoxC : public GUI::ComboBoxDynCtrlC, public GUI::ControllerC
{
public:
    static constexpr long CTL_Templates = 0;

    explicit TemplateComboBoxC(CVEditorModelC* poModel);
    ~TemplateComboBoxC() override;

    // The model's template list, made when it has none.
    GUI::ListIteratorC* GetListIterator() override;
    GUI::TableDialogC* GetListDialog() override;
    // The entries from the list, its current row selected.
    void Refresh() override;
    // The template of the assignment current in the assignment list.
    void SyncSelection();
    // The entry chosen in the box becomes the list's current row.
    bool CommitSelection() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

private:
    CVEditorModelC* GetCVEModel() const;

    TemplatesControllerC* m_pTemplatesController = nullptr; // owned as sub-controller 0
    // The box's choice when the templates page was opened, for Back.
    StringC m_strChoiceBefore;
    // The template list the box made for a model that had none.
    std::unique_ptr<TemplateListIteratorC> m_poOwnList;
};
} // namespace CVE
