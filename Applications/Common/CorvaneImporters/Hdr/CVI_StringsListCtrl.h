#pragma once
#include "CVI_ElementName.h"
#include "GUIEx_VectorListIterator.h"

#include "GUI/ListDynCtrlC.h"

#include <initializer_list>

namespace CVI
{
using StringsListIteratorC = GUIEx::VectorListIteratorC<CNV::AlignmentRef, ElementName>;

// What the road and the rail tables of the stringlines page share: the lines of an
// iterator and the layer whose choices the rows show.
class StringsListCtrl : public GUI::ListDynCtrlC
{
public:
    static constexpr short COL_Name = 0;

    explicit StringsListCtrl(StringsListIteratorC* pListIterator);
    ~StringsListCtrl() override;

    void SetLayer(const CNV::LayerElmC* pLayer) { m_pLayer = pLayer; }
    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;

protected:
    struct ColumnS
    {
        short nColumn;
        AlignmentE eAlignment;
        long lModule;
        unsigned long ulTitle;
    };
    // The table's one column set, in the order given, with the columns' titles.
    void AddColumns(std::initializer_list<ColumnS> aColumns);
    // The cells of the row beside its name.
    virtual void FillChoices(const CNV::AlignmentRef& spLine, short nRowIndex, GUI::ListMultiColCtrlC& oRow) const = 0;
    const CNV::LayerElmC& Layer() const { return *m_pLayer; }
    static bool IsNamed(const CNV::AlignmentRef& spRole, const CNV::AlignmentRef& spLine)
    {
        return spRole && spLine && spRole->GetName() == spLine->GetName();
    }

private:
    StringsListIteratorC* m_pListIter;
    const CNV::LayerElmC* m_pLayer = nullptr;
};
} // namespace CVI
