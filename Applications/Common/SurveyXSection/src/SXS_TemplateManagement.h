#pragma once
#include "GUI/ControllerC.h"

namespace SXS
{
class TemplateC;
class TemplateHandlingModelC;
class TemplateListIteratorC;
class TemplateModelC;
class TemplatesManagementDlgC;

// The template list of the measurement job: choose (F1), new (F2), edit (F3), delete (F4)
// and copy (F5). The list changes the in-memory collection; the job gets the collection
// when a template is chosen and at every controller event, only when something changed.
class TemplatesManagementControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_TemplateNew = 1;
    static constexpr long CTL_TemplateEdit = 2;
    static constexpr long CTL_TemplateCopy = 3;
    static constexpr long TMD_MainDialog = 1;

    // The picker's cursor, or null for a list that walks its own.
    explicit TemplatesManagementControllerC(TemplateListIteratorC* poTemplateListIterator = nullptr);

    void Setup() override;
    void OnControllerActivated() override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override { SelectTemplate(); }
    void OnF2Pressed() override { NewTemplate(); }
    void OnF3Pressed() override { EditTemplate(); }
    void OnF4Pressed() override { DeleteTemplate(); }
    void OnF5Pressed() override { CopyTemplate(); }

    void SelectTemplate();
    void NewTemplate();
    void EditTemplate();
    void DeleteTemplate();
    void CopyTemplate();
    void UpdateFunctionKeys();
    bool UpdateTemplate(TemplateHandlingModelC* poTemplateHandlingModel);
    bool UpdateDbxWithTemplates();
    // The rows built anew from the collection, when the list was shown before.
    void RefreshList();

private:
    TemplateModelC* GetTemplateModel() const;
    TemplatesManagementDlgC* GetListDialog() const;
    // The template of the selected row; false when there is none.
    bool GetSelectedTemplate(TemplateC& oTemplate) const;
    // The editor on a handling model of that mode holding the template, started as the id.
    void StartEditor(long lId, int nMode, TemplateC* poTemplate, const StringC* pstrOldName);

    TemplateListIteratorC* m_poTemplateListIterator;
};
} // namespace SXS
