#pragma once
#include "CVE_LayerRowData.h"
#include "GTK_TypedRowDataListIterator.h"

namespace CVE
{
class CVEditorModelC;

// The layers of the template under edit, in the template's order.
class LayerListIteratorC : public GTK::TypedRowDataListIteratorC<LayerRowDataC>
{
public:
    explicit LayerListIteratorC(CVEditorModelC* poModel);
    ~LayerListIteratorC() override;

    // Exact: the first layer of the name; nearest: the smallest name not below the text,
    // else the first row.
    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    // With bReload the rows are built again from the template copy and the row at the same
    // place stays current (the one before it when the last went).
    void Refresh(bool bReload) override;

private:
    CVEditorModelC* m_poCVEModel;
};
} // namespace CVE
