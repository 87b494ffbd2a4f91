#pragma once

namespace SDI
{
// How a drawn object looks: its colour as red, green and blue bytes (red in the low byte),
// its line style (0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot) and line width.
class DisplayAttributesC
{
public:
    enum LineStyleE : int
    {
        LS_Solid = 0,
        LS_Dash = 1,
        LS_Dot = 2,
        LS_DashDot = 3,
        LS_DashDotDot = 4
    };

    DisplayAttributesC() = default;
    virtual ~DisplayAttributesC() = default;
    DisplayAttributesC(const DisplayAttributesC&) = default;
    DisplayAttributesC& operator=(const DisplayAttributesC&) = default;

    static constexpr unsigned long MakeColor(unsigned char ucRed, unsigned char ucGreen, unsigned char ucBlue)
    {
        return static_cast<unsigned long>(ucRed) | (static_cast<unsigned long>(ucGreen) << 8) |
               (static_cast<unsigned long>(ucBlue) << 16);
    }

    unsigned long GetColor() const { return m_ulColor; }
    void SetColor(unsigned long ulColor) { m_ulColor = ulColor & 0xFFFFFFUL; }
    int GetLineStyle() const { return m_nLineStyle; }
    void SetLineStyle(int nStyle) { m_nLineStyle = nStyle; }
    double GetLineWidth() const { return m_dLineWidth; }
    void SetLineWidth(double dWidth) { m_dLineWidth = dWidth; }

private:
    unsigned long m_ulColor = 0;
    int m_nLineStyle = 0;
    double m_dLineWidth = 0.0;
};
} // namespace SDI
