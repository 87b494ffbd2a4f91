#pragma once
#include "GUI/DrawCtrlC.h"

namespace SES
{
// A status symbol beside the bull's-eye: an empty frame, with the symbol in it while it
// is on.
class SeismicBitmapC : public GUI::DrawCtrlC
{
public:
    static constexpr short SIZE = 34;

    SeismicBitmapC(long lId, long lBitmap);

    void Draw() override;
    std::string DescribeDrawing() const override;

    void SetSymbolOn(bool bOn) { m_bSymbolOn = bOn; }
    bool IsSymbolOn() const { return m_bSymbolOn; }
    long GetBitmap() const { return m_nBitmap; }

private:
    long m_nBitmap;
    short m_nCentreX = 0;
    short m_nCentreY = 0;
    bool m_bSymbolOn = false;
};
} // namespace SES
