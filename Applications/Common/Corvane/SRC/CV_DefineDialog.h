#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class BaseCtrlC;
}

namespace CV
{
// The common base of the define dialogs (dialog 32): a list of control lines given by
// GetCtrlLineId, of which the base knows only the layer line (3). Line events reach
// OnCtrlChanged and are announced on the dialog's subject (event, line id) to its
// controller. The road application's and the add-ons' define dialogs derive from it:
// the order of its virtual operations is an interface between libraries.
class DefineDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long LINE_End = 0;
    static constexpr long LINE_Empty = 1;
    static constexpr long LINE_Spacer = 2;
    static constexpr long LINE_Layer = 3;

    DefineDialogC();
    ~DefineDialogC() override;

    void Execute(long lEventId, long lArgument) override {}
    // The line id at a position counted from 1: LINE_End ends the list, LINE_Empty is an
    // empty line, LINE_Spacer a separator, any other id a control line.
    virtual long GetCtrlLineId(unsigned short unIndex) = 0;
    // The control of a line and its indentation; the base makes the layer line only.
    virtual GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation);
    virtual void InitCtrl(long lLineId);
    virtual void OnCtrlsCreated() {}
    virtual void OnCtrlChanged(long lEventId, long lLineId);
    virtual void OnConfigChanged(long lCode, long lValue) {}

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void SetCurrentLine(long lLineId) override { m_lCurrentLine = lLineId; }

    OBS::SubjectC& GetSubject() { return m_oSubject; }
    long GetCurrentLine() const { return m_lCurrentLine; }
    // Follows another control's events too (a null subject is ignored).
    void AttachCtrlSubject(OBS::SubjectC* poSubject);
    void DetachCtrlSubject(OBS::SubjectC* poSubject);
    // Adds the control under the line id; false (reported) when it is null or the id is
    // taken, in which case the control is deleted.
    bool AddCtrl(GUI::BaseCtrlC* poCtrl, long lLineId, unsigned short unIndentation);
    // The indentation of a dependent line (a line dependent on it is set in twice as far).
    static unsigned short GetCtrlLineHeight() { return 28; }

private:
    void OnCtrlEvent(long lEventId, long lLineId) { OnCtrlChanged(lEventId, lLineId); }
    void OnConfigEvent(long lCode, long lValue) { OnConfigChanged(lCode, lValue); }
    GUI::BaseCtrlC* CreateLayerCtrl();

    OBS::MemberCommandC<DefineDialogC> m_oCtrlObserver;
    OBS::MemberCommandC<DefineDialogC> m_oConfigObserver;
    OBS::SubjectC m_oSubject;
    long m_lCurrentLine = 0;
};
} // namespace CV
