#pragma once
#include "STW_SweepCourse.h"

namespace STW
{
class MainTrackControllerC;

// Decides how machine guidance looks for a lost prism and where: it reports the prism as
// not found, lets the instrument look in its small window, or sweeps a window that it
// computes around where the prism was lost (or that the instrument's settings or the
// machine PC give). Angles in radians, Hz clockwise, V the zenith angle.
class PrismAreaSearchProcedureC
{
public:
    // Where the window comes from.
    enum ModeE : unsigned
    {
        MODE_AroundStart = 0,
        MODE_InstrumentWindow = 1,
        MODE_GivenWindow = 2
    };

    explicit PrismAreaSearchProcedureC(MainTrackControllerC* poMeasController);

    void SetMode(unsigned ulMode, bool bAutomatic);
    void RestoreMode();
    void SetWindow(double dHzLeft, double dHzRight, double dVUpper, double dVLower);
    unsigned GetMode() const { return m_ulMode; }

    virtual void GetStartPosition(double& dHz, double& dV) const;
    virtual void Start();
    virtual void Search();
    // A fresh angle measurement; false unless both angles are valid.
    virtual bool GetCurrentAngles(double& dHz, double& dV) const;

    // The window the last search swept.
    double GetHzLeft() const { return m_oCourse.GetWindow().dHzLeft; }
    double GetHzRight() const { return m_oCourse.GetWindow().dHzRight; }
    double GetVUpper() const { return m_oCourse.GetWindow().dVUpper; }
    double GetVLower() const { return m_oCourse.GetWindow().dVLower; }

private:
    // The window of a first search with the telescope at hz, v.
    void ComputeWindow(double dHz, double dV);

    bool m_bAutomatic = false;
    unsigned m_ulMode = MODE_AroundStart;
    unsigned m_ulSavedMode = MODE_AroundStart;
    SweepCourseC m_oCourse;
    MainTrackControllerC* m_poMeasController;
};
} // namespace STW
