#pragma once

namespace GUI
{
class MenuDialogC;
}

namespace ABL
{
// The framework's context of a menu of an application, made anew on each use: for one
// menu dialog, the application type and a key of the application's choosing. Activation
// brings back the entry last chosen in that context; Keep stores the selected one.
class MenuContextC
{
public:
    MenuContextC(GUI::MenuDialogC& oDialog, long lApplType, long lKey);

    void Activate();
    // False when the menu has no selected entry to keep.
    bool Keep();

private:
    GUI::MenuDialogC& m_oDialog;
    long m_lApplType;
    long m_lKey;
};
} // namespace ABL
