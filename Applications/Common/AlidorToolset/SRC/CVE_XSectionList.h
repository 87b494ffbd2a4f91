#pragma once
#include "CVE_XSectionRowData.h"
#include "GTK_TypedRowDataListIterator.h"

namespace CVE
{
class CVEditorModelC;

// The template assignments of the open design in chainage order, each by its station text
// and its template's name. Its owner registers it with the model and clears it there.
class XSectionListIteratorC : public GTK::TypedRowDataListIteratorC<XSectionRowDataC>
{
public:
    explicit XSectionListIteratorC(CVEditorModelC* poModel);
    ~XSectionListIteratorC() override;

    // By the station text. Exact: the first row of the text; nearest: the smallest text not
    // below it, else the first row.
    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    // With bReload the rows are built again from the design and the row at the same place
    // stays current (the one before it when the last went).
    void Refresh(bool bReload) override;

    // The row of the assignment an editor stored last, for its page to select.
    unsigned short m_nSelectAfterStore = 0;

private:
    CVEditorModelC* m_poCVEModel;
};
} // namespace CVE
