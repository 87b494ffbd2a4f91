#pragma once
#include "GUI/BaseCtrlC.h"

namespace GUI
{
// A line of fixed text: it shows its text over its width, takes neither focus nor input
// and announces nothing. A dialog that places its lines itself gives it its place.
class TextCtrlC : public BaseCtrlC
{
public:
    TextCtrlC(short nX, short nY, unsigned short unWidth, const StringC& strText = StringC());

    unsigned short GetWidth() const { return m_unWidth; }
    const char* GetKind() const override { return "text"; }
    bool OnTextEntered(const StringC&) override { return false; }

private:
    unsigned short m_unWidth;
};
} // namespace GUI
