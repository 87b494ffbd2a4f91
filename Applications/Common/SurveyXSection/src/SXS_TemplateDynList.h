#pragma once
#include <memory>
#include "GUI/ListDynCtrlC.h"

namespace SXS
{
class TemplateC;
class TemplateCollectionC;
class TemplateListIteratorC;

// The table of the templates: name and number of elements.
class TemplateDynListC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        TC_Name = 0,
        TC_NumOfElements = 1
    };

    // Without a cursor the list walks one of its own.
    TemplateDynListC(TemplateListIteratorC* poTemplateListIterator, TemplateCollectionC* poTemplateCollection);
    ~TemplateDynListC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    TemplateListIteratorC* GetTemplateListIterator() const { return m_poTemplateListIterator; }
    // The cursor back on the template used last, else on the first.
    void ResetIterator();
    bool GetTemplate(TemplateC& oTemplate);

private:
    TemplateListIteratorC* m_poTemplateListIterator;
    std::unique_ptr<TemplateListIteratorC> m_poOwnIterator;
    TemplateCollectionC* m_poTemplateCollection;
};
} // namespace SXS
