#pragma once
#include "GUI/BaseCtrlC.h"

#include <string>
#include <vector>

namespace GUI
{
// A control that paints itself: the framework calls Draw whenever it paints the control,
// and Redraw has it painted now. It takes no focus.
class DrawCtrlC : public BaseCtrlC
{
public:
    explicit DrawCtrlC(long lId = 0);

    // The area the control paints in, in pixels, edges included; all 0 until the
    // framework places the control.
    struct RectS
    {
        short nLeft = 0;
        short nTop = 0;
        short nRight = 0;
        short nBottom = 0;
    };
    // A picture of the framework's bitmap set drawn at a point.
    struct BitmapDrawS
    {
        int nIndex;
        short nX;
        short nY;
        int nFlag;
    };

    virtual void Draw() { ++m_ulPaintCount; }
    void Redraw() { Draw(); }
    // A control that comes onto the screen is painted.
    void OnShow() override { Draw(); }
    // How often the control was painted.
    unsigned long GetPaintCount() const { return m_ulPaintCount; }

    void SetClientRect(const RectS& oRect) { m_oClientRect = oRect; }
    const RectS& GetClientRect() const { return m_oClientRect; }
    // A paint runs between these: the drawing is begun, the area cleared, and finished.
    void BeginDraw() { m_vecBitmaps.clear(); }
    void ClearClient() {}
    void EndDraw() {}
    void DrawBitmap(int nIndex, short nX, short nY, int nFlag) { m_vecBitmaps.push_back({nIndex, nX, nY, nFlag}); }
    // The pictures of the last paint.
    const std::vector<BitmapDrawS>& GetDrawnBitmaps() const { return m_vecBitmaps; }
    const char* GetKind() const override { return "draw"; }
    // What the control was handed to draw, as a JSON object for the screen; empty when it
    // has nothing to tell.
    virtual std::string DescribeDrawing() const { return std::string(); }
    // The drawing as an SVG picture for people; empty for a control that makes none.
    virtual std::string ToSvg() const { return std::string(); }
    bool OnTextEntered(const StringC&) override { return false; }

private:
    unsigned long m_ulPaintCount = 0;
    RectS m_oClientRect;
    std::vector<BitmapDrawS> m_vecBitmaps;
};
} // namespace GUI
