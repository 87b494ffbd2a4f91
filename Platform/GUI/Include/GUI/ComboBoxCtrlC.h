#pragma once
#include "GUI/ComboBoxDynCtrlC.h"

namespace GUI
{
// A combo box whose entries its owner adds once and keeps (a choice of units, ...), laid
// out with the width it was made with.
class ComboBoxCtrlC : public ComboBoxDynCtrlC
{
public:
    explicit ComboBoxCtrlC(unsigned short unWidth = 0) : m_unWidth(unWidth) {}

    unsigned short GetWidth() const { return m_unWidth; }

private:
    unsigned short m_unWidth;
};
} // namespace GUI
