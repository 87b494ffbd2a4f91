#pragma once
#include "GUI/BaseCtrlC.h"

namespace GUI
{
// A line that is ticked or cleared. ENTER toggles it; a text "1" ticks it and "0"
// clears it. Every change by the user announces EVT_Toggled (12) with the control id;
// a disabled box shows its state and cannot be changed.
class CheckBoxCtrlC : public BaseCtrlC
{
public:
    CheckBoxCtrlC(long lId, unsigned short unWidth, const StringC& strLabel, CtrlStateE eState = CS_ReadWrite);
    // A box made before its dialog gives it an id: its place within the line (0, 0 leaves
    // it where the line puts it), its width and its caption.
    CheckBoxCtrlC(short nX, short nY, unsigned short unWidth, const StringC& strCaption);

    // Sets the state without announcing it (the dialog shows its model's values).
    void SetChecked(bool bChecked) { m_bChecked = bChecked; }
    bool IsChecked() const { return m_bChecked; }
    unsigned short GetWidth() const { return m_unWidth; }

    StringC GetShownText() const override;
    const char* GetKind() const override { return "checkbox"; }
    bool OnEnter() override;
    bool OnTextEntered(const StringC& strText) override;

private:
    bool ChangeTo(bool bChecked);

    unsigned short m_unWidth;
    bool m_bChecked = false;
};
} // namespace GUI
