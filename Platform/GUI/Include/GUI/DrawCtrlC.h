#pragma once
#include "GUI/BaseCtrlC.h"

namespace GUI
{
// A control that paints itself: the framework calls Draw whenever it paints the control,
// and Redraw has it painted now. It takes no focus.
class DrawCtrlC : public BaseCtrlC
{
public:
    explicit DrawCtrlC(long lId = 0);

    virtual void Draw() { ++m_ulPaintCount; }
    void Redraw() { Draw(); }
    // How often the control was painted.
    unsigned long GetPaintCount() const { return m_ulPaintCount; }
    const char* GetKind() const override { return "draw"; }
    bool OnTextEntered(const StringC&) override { return false; }

private:
    unsigned long m_ulPaintCount = 0;
};
} // namespace GUI
