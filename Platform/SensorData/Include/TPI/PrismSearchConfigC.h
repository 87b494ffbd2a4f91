#pragma once

namespace TPI
{
// The instrument's prism search: its target view mode (0 off), the kind of search it
// runs when the prism is lost (1 the small window around the telescope, 2 the wide search)
// and its search window, as centre and full range (radians, Hz the circle reading, V the
// zenith angle) with the switch that makes the window the surveyor's own. A copy as the
// measurement configuration is one: Get, the setters, Activate.
class PrismSearchConfigC
{
public:
    struct WindowS
    {
        int nSearchKind = 1;
        bool bUserWindow = false;
        double dHzCenter = 0.0;
        double dVCenter = 1.5707963267948966;
        double dHzRange = 0.6283185307179586;
        double dVRange = 0.3141592653589793;
        // The instrument's search strategy, 0 to 2.
        int nStrategy = 0;
    };

    PrismSearchConfigC() = default;
    bool Get();
    bool Activate() const;
    int GetTargetViewMode() const { return m_nTargetViewMode; }
    // The simulated instrument knows the view on or off.
    bool SetTargetViewMode(int nMode);

    int GetSearchKind() const { return m_oWindow.nSearchKind; }
    void SetSearchKind(int nKind) { m_oWindow.nSearchKind = nKind; }
    // 1 while the surveyor's window is on.
    int GetUserWindow() const { return m_oWindow.bUserWindow ? 1 : 0; }
    void SetUserWindow(bool bOn) { m_oWindow.bUserWindow = bOn; }
    double GetWindowHzCenter() const { return m_oWindow.dHzCenter; }
    double GetWindowVCenter() const { return m_oWindow.dVCenter; }
    double GetWindowHzRange() const { return m_oWindow.dHzRange; }
    double GetWindowVRange() const { return m_oWindow.dVRange; }
    void SetWindowHzCenter(double d) { m_oWindow.dHzCenter = d; }
    void SetWindowVCenter(double d) { m_oWindow.dVCenter = d; }
    void SetWindowHzRange(double d) { m_oWindow.dHzRange = d; }
    void SetWindowVRange(double d) { m_oWindow.dVRange = d; }
    const WindowS& GetWindow() const { return m_oWindow; }
    int GetStrategy() const { return m_oWindow.nStrategy; }
    bool SetStrategy(int nStrategy);

    // The instrument of a new run: view off, kind 1, the window off at 0, 100, 40 and 20 gon.
    static void ResetCurrent();

private:
    int m_nTargetViewMode = 0;
    WindowS m_oWindow;
};
} // namespace TPI

namespace CPI
{
// The instrument facade knows the same search configuration.
using PrismSearchConfigC = TPI::PrismSearchConfigC;
} // namespace CPI
