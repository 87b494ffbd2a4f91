#pragma once

namespace STW
{
// A search window of the guidance applications: its left and right horizontal edges
// (the window runs clockwise from left to right, through north when right is the smaller)
// and its upper and lower zenith edges, radians. Made around a telescope direction or from
// the instrument's own search window.
struct SearchWindowS
{
    double dHzLeft = 0.0;
    double dHzRight = 0.0;
    double dVUpper = 0.0;
    double dVLower = 0.0;

    // A quarter turn to either side (one gon more to the right), a tenth of a half turn up
    // and down.
    static SearchWindowS AroundDirection(double dHz, double dV);
    // The instrument's search window as centre and range; its V range at most the limit
    // when one is given (above 0).
    static SearchWindowS FromInstrumentWindow(double dVRangeLimit);
    // Every edge brought into one turn.
    void Normalize();
    // Whether the left edge is nearer the direction than the right.
    bool IsLeftNearer(double dHz) const;
};

// The instrument's search window set to a window for the time of one search and given
// back as it was when the keeper goes.
class SearchWindowKeeperC
{
public:
    explicit SearchWindowKeeperC(const SearchWindowS& oWindow);
    ~SearchWindowKeeperC();
    SearchWindowKeeperC(const SearchWindowKeeperC&) = delete;
    SearchWindowKeeperC& operator=(const SearchWindowKeeperC&) = delete;

private:
    static void SetInstrumentWindow(bool bWindowOn, double dHzCenter, double dVCenter, double dHzRange, double dVRange);

    bool m_bSavedWindowOn = false;
    double m_dSavedHzCenter = 0.0;
    double m_dSavedVCenter = 0.0;
    double m_dSavedHzRange = 0.0;
    double m_dSavedVRange = 0.0;
};
} // namespace STW
