#pragma once
#include "GUI/BaseCtrlC.h"

namespace GUI
{
// A line that only separates the lines above it from those below; it takes no focus.
// With a space it is an empty line of that height instead of a drawn rule.
class SeparatorCtrlC : public BaseCtrlC
{
public:
    explicit SeparatorCtrlC(long lId, unsigned short unSpace = 0) : BaseCtrlC(lId), m_unSpace(unSpace)
    {
        SetCtrlState(CS_FocusUnable);
    }

    unsigned short GetSpace() const { return m_unSpace; }
    const char* GetKind() const override { return m_unSpace == 0 ? "separator" : "gap"; }
    bool OnTextEntered(const StringC&) override { return false; }

private:
    unsigned short m_unSpace;
};
} // namespace GUI
