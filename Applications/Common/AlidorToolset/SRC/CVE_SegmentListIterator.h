#pragma once
#include "CVE_SegmentRowData.h"
#include "GTK_RowDataListIterator.h"

#include <cstdint>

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
    // After a change of the elements from that row's element on: the rows before it stay,
    // and of the rows from it those that start where they did with the same element keep
    // their texts. The row of the same place stays current.
    void RefreshFrom(unsigned short nRow);
    void DeleteAllRows() override;
    // Where the element chosen starts (with bRaw its internal chainage): while an element is
    // being inserted, the one after the current row; 0 for an empty list.
    double GetStation(bool bRaw) const;
    SegmentRowDataC* GetRowDataAt(unsigned short nIndex) const;
    SegmentRowDataC* GetRowData() const;

private:
    SegmentRowDataC* AddRow(double dChainage, unsigned long ulText);
    // The rows of the elements from that index on, starting at the chainage, and the end
    // row; a row of vecOld at the same place that starts there with the same element is
    // taken over, the others are deleted. The station of the element row at the place
    // nCurrent, empty when the place is no element's.
    StringC AppendRows(std::uint32_t nFirst, double dChainage, std::vector<GTK::RowDataC*>& vecOld,
                       unsigned short nCurrent);

    GTK::GtkReference2DC* m_poAlignment;
    CVEditorModelC* m_poCVEModel;
    mutable StringC m_strKey;
    mutable StringC m_strElement;
};
} // namespace CVE
