#pragma once
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CV
{
// The name, two description lines and the creator of the task being saved (dialog 59),
// or of a stored task whose texts are changed (update mode, panel 60).
class SaveTaskDialogC : public GUI::StandardDialogC
{
public:
    enum LineE : long
    {
        LINE_Name = 1,
        LINE_Description1 = 2,
        LINE_Description2 = 3,
        LINE_Creator = 4
    };
    static constexpr size_t MAX_CHARS = 16;

    explicit SaveTaskDialogC(bool bUpdate);
    ~SaveTaskDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // Whether the entered name may be stored: a name taken by another task is refused in
    // update mode, and in new-task mode stored over only when the user agrees.
    virtual bool CheckInput();

    // The stored task's record is written again: update mode, or overwriting agreed.
    bool IsUpdateTask() const { return m_bUpdate || m_bOverwrite; }
    // The name as entered.
    StringC GetEnteredName() const;

private:
    GUI::ComboLineCtrlC* AddTextLine(long lLineId, unsigned long ulPromptTok, const char* pszLimitAssertion);
    void FocusName();

    bool m_bUpdate;
    bool m_bOverwrite = false;
    GUI::ComboLineCtrlC* m_pCtrlName = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlDescription1 = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlDescription2 = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlCreator = nullptr;
};
} // namespace CV
