#pragma once
#include "CVI_StringsListCtrl.h"

namespace CVI
{
// Every line of the design with the rail roles it plays.
class RailStringsListCtrl : public StringsListCtrl
{
public:
    static constexpr short COL_UseAs = 1;

    RailStringsListCtrl(StringsListIteratorC* pListIterator, unsigned long ulAppId);

protected:
    void FillChoices(const CNV::AlignmentRef& spLine, short nRowIndex, GUI::ListMultiColCtrlC& oRow) const override;
};
} // namespace CVI
