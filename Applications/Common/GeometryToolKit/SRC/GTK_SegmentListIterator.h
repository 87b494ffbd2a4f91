#pragma once
#include "GTK_RowDataListIterator.h"
#include "GTK_SegmentRowData.h"

namespace GMP
{
class SegmentC;
}

namespace GTK
{
class GtkModelC;
class GtkReference2DC;

// The elements of a plan or vertical alignment as rows: the start row, one row per element
// at the chainage where it starts, and the end row. Row i of an element row is element
// i - 1, on which the editing controllers rely, so every element gets its row.
class GtkSegmentListIteratorC : public RowDataListIteratorC
{
public:
    // Neither alignment nor model is owned; the list fills itself at once.
    GtkSegmentListIteratorC(GtkReference2DC* poAlignment, GtkModelC* poGtkModel);
    ~GtkSegmentListIteratorC() override;

    // On the chainage text, from row 0 (the current row does not answer first).
    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    // The kind of element: with the chainage it tells rows of one chainage apart.
    const StringC& GetDateTimeStr() const override;
    ListIteratorC* Clone() const override { return nullptr; }
    // With bReload the rows are built anew from the alignment. The cursor keeps its row
    // number on an element row, and follows the chainage text of the start or end row.
    void Refresh(bool bReload) override;
    void DeleteAllRows() override;
    // One of the two chainage values (0 or 1) of the current row; while an element is
    // being inserted behind a row other than the start row, of the next row, where the
    // new element would start. 0.0 for an empty list.
    virtual double GetRowChainage(int nWhich) const;

    GtkSegmentRowDataC* GetRowData() const { return GetRowDataAt(m_nIndex); }
    GtkSegmentRowDataC* GetRowDataAt(unsigned short nIndex) const;
    GtkReference2DC* GetAlignment() const { return m_poAlignment; }

    // Lists of more rows than this are not expected; they are still shown whole.
    static constexpr size_t MAX_EXPECTED_ROWS = 200;

private:
    void AppendRow(double dChainage, const StringC& strElement);
    // The text of an element's kind; the empty-cell text for a kind no table names.
    static StringC ElementText(const GMP::SegmentC* poElement);
    // How far an element moves the chainage on.
    double ChainageAdvance(const GMP::SegmentC* poElement) const;

    GtkReference2DC* m_poAlignment = nullptr;
    GtkModelC* m_poGtkModel = nullptr;
    StringC m_strEmpty;
};
} // namespace GTK
