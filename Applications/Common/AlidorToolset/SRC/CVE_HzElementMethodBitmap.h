#pragma once
#include "GUI/DrawCtrlC.h"

namespace CVE
{
// The sketch of an element kind and of what its input method asks for: the kind's picture
// with the method's drawn over it, both centred on the control.
class HzElementMethodBitmapC : public GUI::DrawCtrlC
{
public:
    // bProfile: the sketches of the profile's kinds.
    explicit HzElementMethodBitmapC(long lId, bool bProfile = false);

    // False, nothing drawn, for a method its kind does not have; kind 0 draws nothing.
    bool DrawMethod(long lType, short nMethod);
    void Draw() override;
    // The pictures drawn last, by their numbers, for the screen's description.
    std::string DescribeDrawing() const override;

private:
    bool m_bProfile;
    long m_lType = 0;
    short m_nMethod = 0;
};
} // namespace CVE
