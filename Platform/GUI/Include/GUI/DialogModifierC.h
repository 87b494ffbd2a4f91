#pragma once

namespace GUI
{
class BaseCtrlC;
class StandardDialogC;

// Changes the layout of a dialog's lines while it is built or shown: a line made
// invisible keeps its place empty, a removed line gives its place up; neither is shown
// nor takes the focus until it is brought back. The focus leaves a line that goes.
class DialogModifierC
{
public:
    explicit DialogModifierC(StandardDialogC* poDialog) : m_poDialog(poDialog) {}

    // False for a null line or one of another dialog.
    bool SetCtrlInvisible(BaseCtrlC* poCtrl, bool bInvisible);
    bool SetCtrlRemoved(BaseCtrlC* poCtrl, bool bRemoved);

private:
    bool Hide(BaseCtrlC* poCtrl, bool bHidden);

    StandardDialogC* m_poDialog;
};
} // namespace GUI
