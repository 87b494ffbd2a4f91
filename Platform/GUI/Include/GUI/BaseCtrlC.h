#pragma once
#include "Common/StringC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class StandardDialogC;

// One line of a dialog: id, label, shown value and state. Its subject announces
// (event, control id); a line that takes typed input announces EVT_ValueEntered.
class BaseCtrlC
{
public:
    enum CtrlStateE
    {
        CS_Disabled = 0,
        CS_FocusUnable = 1,
        CS_ReadWrite = 3
    };
    enum CtrlEventE
    {
        EVT_ChoiceChanged = 1,
        EVT_ListKey = 4,
        EVT_ValueEntered = 6,
        EVT_Toggled = 12,
        EVT_Selected = 13
    };

    explicit BaseCtrlC(long lId, const StringC& strLabel = StringC());
    BaseCtrlC(const BaseCtrlC&) = delete;
    BaseCtrlC& operator=(const BaseCtrlC&) = delete;
    virtual ~BaseCtrlC() = default;

    long GetId() const { return m_lId; }
    // A line made without knowing its place gets its id before it is added to a dialog.
    void SetId(long lId) { m_lId = lId; }
    virtual void SetLabel(const StringC& strLabel) { m_strLabel = strLabel; }
    const StringC& GetLabel() const { return m_strLabel; }
    virtual bool SetCtrlState(CtrlStateE eState)
    {
        m_eState = eState;
        return true;
    }
    CtrlStateE GetCtrlState() const { return m_eState; }
    bool CanFocus() const { return m_bVisible && !m_bGreyedOut && m_eState == CS_ReadWrite; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    bool IsVisible() const { return m_bVisible; }
    // How far the line is set in from the left, in pixels (28 for a line under another).
    void SetIndentation(unsigned short unIndent) { m_unIndentation = unIndent; }
    unsigned short GetIndentation() const { return m_unIndentation; }
    // A line switched off keeps its state and value but takes neither focus nor input
    // until it is switched on again.
    void GreyOut(bool bGreyOut) { m_bGreyedOut = bGreyOut; }
    bool IsGreyedOut() const { return m_bGreyedOut; }
    // Where a dialog that places its lines itself has put the line, in pixels from the
    // client area's top left corner; false for a place left of or above it.
    bool SetPosition(short nX, short nY);
    bool IsPlaced() const { return m_bPlaced; }
    short GetPosX() const { return m_nPosX; }
    short GetPosY() const { return m_nPosY; }

    // What the line shows as its value.
    virtual StringC GetShownText() const { return m_strText; }
    void SetText(const StringC& strText) { m_strText = strText; }
    // A short name of the kind of line, for the screen dump.
    virtual const char* GetKind() const { return "text"; }

    // Keys that reach the focused line; false when the line does not take them.
    virtual bool OnTextEntered(const StringC& strText);
    virtual bool OnSelect(long lEntryId) { return false; }
    // The script's SELECT: the default chooses the entry of that id; a line whose entries
    // are named by another number (a point picker: the point id) takes it here.
    virtual bool OnSelectKey(long lEntryId) { return OnSelect(lEntryId); }
    virtual bool OnEnter() { return false; }
    virtual bool OnLeftRight(bool bRight) { return false; }

    OBS::SubjectC& GetSubject() { return m_oSubject; }
    // The framework tells a line when its dialog comes onto the screen and when it leaves it.
    virtual void OnShow() {}
    virtual void OnHide() {}

    // The dialog that holds the line, set when a dialog takes it.
    void SetParent(StandardDialogC* poParent) { m_poParent = poParent; }
    bool HasParent() const { return m_poParent != nullptr; }
    StandardDialogC* GetParent() const { return m_poParent; }
    // Gives the line the focus of its dialog; false without a dialog or for a line that
    // cannot take the focus.
    bool SetFocus();

private:
    long m_lId;
    StandardDialogC* m_poParent = nullptr;
    StringC m_strLabel;
    StringC m_strText;
    CtrlStateE m_eState = CS_ReadWrite;
    bool m_bVisible = true;
    unsigned short m_unIndentation = 0;
    bool m_bGreyedOut = false;
    bool m_bPlaced = false;
    short m_nPosX = 0;
    short m_nPosY = 0;
    OBS::SubjectC m_oSubject;
};
} // namespace GUI
