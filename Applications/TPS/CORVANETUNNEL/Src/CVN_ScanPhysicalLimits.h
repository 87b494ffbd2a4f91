#pragma once

namespace CVN
{
// Where a profile scan cannot or shall not sight: the band around the nadir that the
// instrument's own base blocks (its edges by the instrument's model), and the gap around
// the zenith the task chooses. Zenith readings in radians, 0 the zenith, pi the nadir,
// above pi the second face. Made afresh for each computation: it asks the instrument in
// use when it is made.
class ScanPhysicalLimitsC
{
public:
    ScanPhysicalLimitsC();
    virtual ~ScanPhysicalLimitsC() = default;

    void ReadInstrumentLimits();
    static void SetLimitsByModel(long lModel, double& dStartZenith, double& dEndZenith);

    // The reading where the measurable range ends before the nadir band (face I) and the
    // one where it resumes after it (face II).
    double GetStartZenith() const { return m_dStartZenith; }
    double GetEndZenith() const { return m_dEndZenith; }
    // The face-I and face-II edges of the task's gap around the zenith, read from the task
    // at each call.
    static double GetZenithGapStart();
    static double GetZenithGapEnd();

private:
    double m_dStartZenith = 0.0;
    double m_dEndZenith = 0.0;
};
} // namespace CVN
