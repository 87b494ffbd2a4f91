#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class BaseCtrlC;
class CheckBoxCtrlC;
class ComboLineCtrlC;
}

namespace CV
{
// A road page that is a column of lines: it asks its subclass for the line ids one
// position after the other, lets it create each line's control, observes every line it
// added and hands each line's notification to OnCtrlEvent. Line id 0 ends the page, 1 is
// an empty line, 2 a separator; any other id is a control whose id is the line id. The
// order of its virtual operations is shared with the pages derived from it.
class RoadBaseDialogC : public GUI::ModelHandlerC, public GUI::StandardDialogC, public OBS::CommandC
{
public:
    RoadBaseDialogC();
    ~RoadBaseDialogC() override;

    // The control of a line; bIndent set makes the line stand in under the one above.
    virtual GUI::BaseCtrlC* CreateCtrl(unsigned short unLineId, bool& bIndent) = 0;
    // The line id at a position from 1 on; 0 after the last line.
    virtual unsigned short GetLineId(unsigned short unPosition) = 0;
    virtual void OnCtrlsCreated();
    // Builds the lines from a position on.
    virtual void CreateCtrls(unsigned short unFirstPosition);
    virtual void OnCtrlEvent(long lEvent, unsigned short unLineId);

    // The title is the panel title of the dialog's id; then the lines are built.
    void OnDialogCreated() override;
    void Execute(long lEventId, long lArgument) override;

    // Null when there is no such line or it is of another kind.
    GUI::ComboLineCtrlC* GetComboLineCtrl(unsigned short unLineId) const;
    GUI::CheckBoxCtrlC* GetCheckBoxCtrl(unsigned short unLineId) const;
    // Removes and deletes the line; false when it is not there or cannot be removed.
    bool RemoveLine(unsigned short unLineId);

private:
    OBS::MemberCommandC<RoadBaseDialogC> m_oLineObserver;
};
} // namespace CV
