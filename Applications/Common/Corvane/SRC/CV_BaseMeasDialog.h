#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

#include <memory>

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace CV
{
class BaseMeasDialogC;

// The two links through which a measuring page hears of changes: of the road
// configuration (OnConfigChanged) and of the set-out items (OnModelItemChanged).
struct MeasDialogObserversC
{
    explicit MeasDialogObserversC(BaseMeasDialogC* poDialog);
    OBS::MemberCommandC<BaseMeasDialogC> oConfigObserver;
    OBS::MemberCommandC<BaseMeasDialogC> oSetoutObserver;
};

// The common base of the measuring pages that are a list of lines: the subclass names
// its lines by id (GetCtrlLineId, 1 an empty line, 2 a separator, 0 the end) and creates
// them (CreateCtrl); every line follows its item itself, so the page only decides which
// lines exist and which are switched on. Its model is the road model. The add-ons derive
// their pages from it: the order of its virtual operations is an interface.
class BaseMeasDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    // The height of an empty line, and of one control line of the measuring and define
    // dialogs (the indentation of a line under another).
    static constexpr unsigned short EMPTY_LINE_SPACE = 16;
    static constexpr unsigned short CTRL_LINE_HEIGHT = 28;

    BaseMeasDialogC();
    ~BaseMeasDialogC() override;
    BaseMeasDialogC(const BaseMeasDialogC&) = delete;
    BaseMeasDialogC& operator=(const BaseMeasDialogC&) = delete;

    // Notifications addressed to the page itself are not handled; its links call it.
    void Execute(long lEventId, long lArgument) override;
    // Positions run from 1; 0 ends the list.
    virtual long GetCtrlLineId(long lPosition) = 0;
    // The control of a line, or null; it may set the line's indentation.
    virtual GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) = 0;
    virtual void OnCtrlsCreated();
    virtual void OnConfigChanged(long lChangeId, long lArgument);
    virtual void OnModelItemChanged(long lItemId, long lArgument);
    // Switches dependent lines on or off.
    virtual void UpdateCtrlStates();

    void OnDialogCreated() override;
    // Subclasses refresh their lines first and call this one last.
    void UpdateCtrls() override;

    // The control gets the line id; false (and the control deleted) when it is null or
    // a line of that id exists already.
    bool AddCtrl(GUI::BaseCtrlC* poCtrl, long lLineId, unsigned short unIndentation);
    GUI::ComboLineCtrlC* GetComboLineCtrl(long lId) const;
    GUI::CheckBoxCtrlC* GetCheckBoxCtrl(long lId) const;
    MeasDialogObserversC* GetModelObservers() const { return m_poObservers.get(); }
    // The line that shows a set-out value item on the information page; null for an item
    // that has none. The caller owns it until it hands it to AddCtrl.
    static GUI::BaseCtrlC* CreateInfoLineCtrl(long lItemId);

private:
    std::unique_ptr<MeasDialogObserversC> m_poObservers;
};
} // namespace CV
