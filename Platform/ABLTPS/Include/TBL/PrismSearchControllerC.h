#pragma once
#include "GUI/ControllerC.h"

#include <cstdint>

namespace TBL
{
// The kinds of prism search the instrument runs.
struct PrismSearchC
{
    enum SearchKindE : int
    {
        // One look in the search field around the telescope.
        SK_ATRWindowStatic = 1,
        // A full turn from the telescope, within 20 gon of its V.
        SK_WS360Degree = 2,
        // A sweep over the instrument's search window, from its left edge clockwise.
        SK_UserWindow = 3
    };
};

// The framework's prism search: the telescope looks for the prism at the instrument's
// speed on the framework's clock, finding it where the search passes it while it is in
// view. Found, the instrument is locked onto it and the search closes with 1; otherwise it
// closes with 2, after the registered error handler heard that the search found no prism
// (18 the small field, 19 a sweep); its repeat answer sets the repeat flag. A sweep passes the window in columns of the search field's width, each
// covering the window's V. The automation is busy searching for the search's time.
class PrismSearchControllerC : public GUI::ControllerC
{
public:
    static constexpr long EC_Found = 1;
    static constexpr long EC_NotFound = 2;
    // How often the sweep looks.
    static constexpr int64_t STEP_MS = 100;

    explicit PrismSearchControllerC(int nSearchKind);
    ~PrismSearchControllerC() override;

    void OnControllerActivated() override;
    int GetSearchKind() const { return m_nSearchKind; }
    // The error handler asked for the search again.
    bool IsRepeat() const { return m_bRepeat; }
    void SetRepeat(bool bRepeat) { m_bRepeat = bRepeat; }
    // The search has ended and is closing.
    bool IsFinished() const { return m_bFinished; }

private:
    // Sets the sweep's Hz from where it begins to where it ends and its V band.
    bool PrepareSweep();
    void OnStep();
    // The prism lies in the column from the sweep's last Hz to dHz.
    bool IsPrismPassed(double dHz) const;
    void Finish(long lExitCode);
    void ReportNotFound();

    int m_nSearchKind;
    bool m_bStarted = false;
    bool m_bRepeat = false;
    bool m_bFinished = false;
    double m_dHzFrom = 0.0;
    double m_dSwept = 0.0;
    double m_dSweep = 0.0;
    double m_dVUpper = 0.0;
    double m_dVLower = 0.0;
};
} // namespace TBL
