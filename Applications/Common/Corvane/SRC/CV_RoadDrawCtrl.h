#pragma once
#include "GUI/DrawCtrlC.h"

namespace CV
{
// Shows one picture of the road bitmap set in the middle of its area; the screen shows
// the picture's number.
class RoadDrawCtrlC : public GUI::DrawCtrlC
{
public:
    // The framework's drawing flag for a picture placed by its centre.
    static constexpr int DRAW_FLAG = 1;

    RoadDrawCtrlC() = default;

    // Chooses the picture; it shows at the next paint.
    void SetBitmapIndex(int nIndex)
    {
        m_nBitmapIndex = nIndex;
        m_bBitmapIndexValid = true;
    }
    int GetBitmapIndex() const { return m_nBitmapIndex; }

    void Draw() override;
    StringC GetShownText() const override;

private:
    int m_nBitmapIndex = 0;
    bool m_bBitmapIndexValid = false;
};
} // namespace CV
