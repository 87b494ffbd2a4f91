#pragma once
#include "CVI_StringsTableDialog.h"

namespace CVI
{
// Every line of the design for a rail layer: F2 the chainage centreline and, unless the
// layer was built from cross sections, F3 the track centreline and F4/F5 the rails. The
// layer needs its track centreline.
class RailStringsTableDialog : public StringsTableDialog
{
public:
    int CheckData(GUI::BaseCtrlC*& pCtrlWrong) override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;

protected:
    StringsListCtrl* CreateList(StringsListIteratorC* pListIterator) const override;
    void SetupKeys() override;

private:
    bool AreTrackKeysOffered() const;
};
} // namespace CVI
