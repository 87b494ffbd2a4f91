#pragma once
#include "CVE_SegmentRowData.h"
#include "GTK_RowDataListIterator.h"

namespace GTK
{
class GtkReference2DC;
}

namespace CVE
{
class CVEditorModelC;

// The elements of one horizontal or vertical alignment for the element selection: a row for
// the start, one for each element at its start, and one for the end.
class SegmentListIteratorC : public GTK::RowDataListIteratorC
{
public:
    SegmentListIteratorC(GTK::GtkReference2DC* poAlignment, CVEditorModelC* poModel);
    ~SegmentListIteratorC() override;

    // Exact: the row of that station text; nearest: the smallest not below it, else the first.
    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    // The row's element text: a list shown keeps its current row by both texts, and the start
    // row shares its station with the first element.
    const StringC& GetDateTimeStr() const override;
    // With bReload the rows are built again from the alignment's elements; the row of the
    // same place stays current.
    void Refresh(bool bReload) override;
    void DeleteAllRows() override;
    // Where the element chosen starts (with bRaw its internal chainage): while an element is
    // being inserted, the one after the current row; 0 for an empty list.
    double GetStation(bool bRaw) const;
    SegmentRowDataC* GetRowDataAt(unsigned short nIndex) const;
    SegmentRowDataC* GetRowData() const;

private:
    SegmentRowDataC* AddRow(double dChainage, unsigned long ulText);

    GTK::GtkReference2DC* m_poAlignment;
    CVEditorModelC* m_poCVEModel;
    mutable StringC m_strKey;
    mutable StringC m_strElement;
};
} // namespace CVE
