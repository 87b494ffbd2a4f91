#pragma once
#include "GUI/BaseCtrlC.h"
#include "GUI/DialogC.h"

#include <memory>
#include <vector>

namespace GUI
{

// A dialog of lines (controls) in order, one of which has the focus.
class StandardDialogC : public DialogC
{
public:
    StandardDialogC() = default;
    ~StandardDialogC() override;

    // Appends a line; the dialog owns it, also when it is refused (null or a taken id),
    // in which case it is deleted and the answer is false.
    bool AddCtrl(BaseCtrlC* poCtrl);
    // Puts a line in front of one of the dialog's lines (at the end when that line is not
    // there); ownership as with AddCtrl.
    bool InsertBeforeCtrl(BaseCtrlC* poCtrl, long lBeforeId);
    // A separator line, and an empty line of a height, below the lines so far; they take
    // ids of their own below 0, which no line of the dialog has.
    void AddSpacer();
    // The empty line made, owned by the dialog.
    BaseCtrlC* InsertEmptyLine(unsigned short unSpace);
    bool RemoveCtrl(long lId);
    // Takes the line out of the dialog without deleting it: the caller owns it then. Null
    // when there is no such line.
    BaseCtrlC* ReleaseCtrl(long lId);
    // Puts the line in the place of the dialog's line poOld (which keeps its id: the new
    // line takes it) and hands the old line back, the caller's from then on; false, nothing
    // changed and the new line still the caller's, when poOld is not a line of the dialog.
    bool ReplaceCtrl(BaseCtrlC* poOld, BaseCtrlC* poNew);
    // Every line goes; the next line stands at the top again.
    void RemoveAllCtrls();
    BaseCtrlC* GetCtrl(long lId) const;
    size_t GetCtrlCount() const { return m_vpoCtrls.size(); }
    BaseCtrlC* GetCtrlAt(size_t nIndex) const;
    // The choices of the dialog's combo lines become the framework's (the jobs a job line
    // shows become the current jobs); false when a line's choice could not be taken over.
    bool ActivateComboBoxDynCtrls();

    // The focused line, or null when no line can take the focus.
    BaseCtrlC* GetFocusCtrl() const;
    bool SetFocus(long lId);
    // Moves the focus to the next (or previous) line that can take it.
    void MoveFocus(bool bDown);

protected:
    void ShowCtrls(bool bShown) override;

private:
    // The focus goes to the line; a change is reported as the current line.
    void TakeFocus(long lId);

    std::vector<std::unique_ptr<BaseCtrlC>> m_vpoCtrls;
    long m_lFocusId = -1;
    long m_lNextSpacerId = -2;
};
} // namespace GUI
