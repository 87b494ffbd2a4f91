#pragma once
#include <functional>
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace SXS
{
class TemplateCollectionC;
class TemplateDynListC;
class TemplateListIteratorC;

// The table of the job's templates. A row confirmed in the table chooses it as F1 does.
class TemplatesManagementDlgC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    TemplatesManagementDlgC(TemplateListIteratorC* poTemplateListIterator, TemplateCollectionC* poTemplateCollection);

    TemplateDynListC* GetTemplateDynList() const { return m_poTemplateList; }
    // The rows built anew, the template of that name selected.
    void RefreshList(const StringC& strName);
    void SetConfirmHandler(std::function<void()> fnConfirm) { m_fnConfirm = std::move(fnConfirm); }

private:
    void OnListEvent(long lEvent);

    TemplateDynListC* m_poTemplateList;
    std::function<void()> m_fnConfirm;
    GUI::EventCallbackC m_oListCallback;
};
} // namespace SXS
