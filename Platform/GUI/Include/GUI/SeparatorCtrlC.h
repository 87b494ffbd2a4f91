#pragma once
#include "GUI/BaseCtrlC.h"

namespace GUI
{
// A line that only separates the lines above it from those below; it takes no focus.
class SeparatorCtrlC : public BaseCtrlC
{
public:
    explicit SeparatorCtrlC(long lId) : BaseCtrlC(lId) { SetCtrlState(CS_FocusUnable); }

    const char* GetKind() const override { return "separator"; }
    bool OnTextEntered(const StringC&) override { return false; }
};
} // namespace GUI
