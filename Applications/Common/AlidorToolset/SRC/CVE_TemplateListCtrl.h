#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVE
{
class CVEditorModelC;
class TemplateListIteratorC;

// The table of the design's templates: the name and, unless every template has one layer,
// the number of layers. It shows the model's template list.
class TemplateListCtrlC : public GUI::ListDynCtrlC
{
public:
    explicit TemplateListCtrlC(CVEditorModelC* poModel);
    ~TemplateListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;

private:
    TemplateListIteratorC* m_poIterator = nullptr;
    CVEditorModelC* m_poCVEModel = nullptr;
    bool m_bSingleLayer = false;
};
} // namespace CVE
