#pragma once
#include <memory>
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace SXS
{
class TemplateElementDynListC;
class TemplateElementListIteratorC;
class TemplateHandlingModelC;

// The elements of the template being edited, one row each.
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

private:
    std::unique_ptr<TemplateElementListIteratorC> m_poIterator;
    TemplateElementDynListC* m_poList;
};
} // namespace SXS
