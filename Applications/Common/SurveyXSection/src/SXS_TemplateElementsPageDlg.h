#pragma once
#include <functional>
#include <memory>
#include "GUI/EventCallbackC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace SXS
{
class TemplateElementDynListC;
class TemplateElementListIteratorC;
class TemplateHandlingModelC;

// The elements of the template being edited, one row each. A row confirmed in the table
// acts as the editor's F1.
class TemplateElementsPageDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    explicit TemplateElementsPageDialogC(TemplateHandlingModelC* poModel);
    ~TemplateElementsPageDialogC() override;

    // The configuration's attribute settings go into the template, to be written with it.
    void StoreCtrls() override;
    TemplateElementDynListC* GetTemplateElementDynList() const { return m_poList; }
    // The row of that element number selected (none for an empty text); the rows redrawn.
    void SelectElement(const StringC& strNumber);
    void SetConfirmHandler(std::function<void()> fnConfirm) { m_fnConfirm = std::move(fnConfirm); }

private:
    void OnListEvent(long lEvent);

    std::unique_ptr<TemplateElementListIteratorC> m_poIterator;
    TemplateElementDynListC* m_poList;
    std::function<void()> m_fnConfirm;
    GUI::EventCallbackC m_oListCallback;
};
} // namespace SXS
