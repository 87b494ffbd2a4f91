#pragma once
#include "CVE_EquationRowData.h"
#include "GTK_RowDataListIterator.h"

namespace CVE
{
class CVEditorModelC;

// The station equations of the design's alignment, in the design's order.
class EquationListIteratorC : public GTK::RowDataListIteratorC
{
public:
    explicit EquationListIteratorC(CVEditorModelC* poModel);
    ~EquationListIteratorC() override;

    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    // With bReload the rows are read again from the design; the row of the same station
    // back stays current.
    void Refresh(bool bReload) override;
    void DeleteAllRows() override;
    EquationRowDataC* GetRowDataAt(unsigned short nIndex) const;
    EquationRowDataC* GetRowData() const;

private:
    CVEditorModelC* m_poCVEModel;
    StringC m_strEmpty;
};
} // namespace CVE
