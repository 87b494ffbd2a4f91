#pragma once
#include "CVE_SegmentRowData.h"
#include "GTK_RowDataListIterator.h"

namespace GMP
{
class SegmentC;
}
namespace GTK
{
class GtkReference2DC;
}

namespace CVE
{
class CVEditorModelC;

// The rows of an alignment's element list: the start row at the design's start chainage,
// one row per element where it starts (row i is element i - 1), and the end row.
class SegmentListIteratorC : public GTK::RowDataListIteratorC
{
public:
    SegmentListIteratorC(GTK::GtkReference2DC* poAlignment, CVEditorModelC* poModel);
    ~SegmentListIteratorC() override;

    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;
    ListIteratorC* Clone() const override { return nullptr; }
    // Built anew from the alignment with bReload; the row selected before stays selected,
    // found again by its station text.
    void Refresh(bool bReload) override;
    void DeleteAllRows() override;

    bool IsAtStart() const { return m_nIndex == 0; }
    bool IsAtEnd() const { return !IsEmpty() && m_nIndex + 1U == GetItemCount(); }
    void SetIndex(unsigned short nIndex) { SetSelectedId(nIndex); }
    unsigned short GetIndex() const { return m_nIndex; }
    // The chainage where the element under edit starts (bInternal) or its station: that of
    // the current row, and of the row after it while a new element is inserted behind an
    // element row. 0 for an empty list.
    double GetSegmentChainage(bool bInternal) const;

    SegmentRowDataC* GetRowData() const { return GetRowDataAt(m_nIndex); }
    SegmentRowDataC* GetRowDataAt(unsigned short nIndex) const;

    // The element list holds fewer rows than this.
    static constexpr size_t MAX_ROWS = 200;

private:
    void AppendRow(double dChainage, const StringC& strElement);
    static unsigned long ElementToken(const GMP::SegmentC& oElement);

    GTK::GtkReference2DC* m_poAlignment = nullptr;
    CVEditorModelC* m_poModel = nullptr;
    StringC m_strEmpty;
};
} // namespace CVE
