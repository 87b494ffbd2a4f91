#pragma once
#include "CVE_TemplateRowData.h"
#include "GTK_TypedRowDataListIterator.h"

namespace CVE
{
class CVEditorModelC;

// The templates of the open design in its order (by name), each with its number of layers.
// The model knows it as its template list while it lives.
class TemplateListIteratorC : public GTK::TypedRowDataListIteratorC<TemplateRowDataC>
{
public:
    explicit TemplateListIteratorC(CVEditorModelC* poModel);
    ~TemplateListIteratorC() override;

    // The current row answers first; exact: the first template of the name; nearest: the
    // smallest name not below the text, else the first row.
    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    // With bReload the rows are built again from the design and the row at the same place
    // stays current (the one before it when the last went).
    void Refresh(bool bReload) override;
    bool DeleteSelected() override;
    // Owned from here on, before the first row of a greater name.
    bool InsertRowSorted(TemplateRowDataC* poRow);

private:
    CVEditorModelC* m_poCVEModel;
};
} // namespace CVE
