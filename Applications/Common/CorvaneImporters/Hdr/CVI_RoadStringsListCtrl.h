#pragma once
#include "CVI_StringsListCtrl.h"

namespace CVI
{
// A road layer's own lines: whether each is imported and which is the centreline.
class RoadStringsListCtrl : public StringsListCtrl
{
public:
    static constexpr short COL_Select = 1;
    static constexpr short COL_Centerline = 2;

    RoadStringsListCtrl(StringsListIteratorC* pListIterator, unsigned long ulAppId);

protected:
    void FillChoices(const CNV::AlignmentRef& spLine, short nRowIndex, GUI::ListMultiColCtrlC& oRow) const override;
};
} // namespace CVI
