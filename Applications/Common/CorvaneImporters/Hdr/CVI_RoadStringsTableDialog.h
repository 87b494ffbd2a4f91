#pragma once
#include "CVI_StringsTableDialog.h"

namespace CVI
{
// A road layer's lines: F4 the centreline, F5 a line imported or not, SHIFT F4 all,
// SHIFT F5 none but the centreline. A layer with lines needs its centreline.
class RoadStringsTableDialog : public StringsTableDialog
{
public:
    int CheckData(GUI::BaseCtrlC*& pCtrlWrong) override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;

protected:
    StringsListCtrl* CreateList(StringsListIteratorC* pListIterator) const override;
    void SetupKeys() override;
};
} // namespace CVI
