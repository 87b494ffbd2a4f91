#pragma once
#include "STW_SweepCourse.h"

namespace FFX::TPS
{
class MainTrackControllerC;

// How the machine-system build looks for a lost prism and where: a window around where it
// was lost (8), the instrument's search window (9), a band of the full circle turning
// right or left from a direction (11, 12, 13), or the instrument's own 360-degree search
// (14). Angles in radians, Hz clockwise, V the zenith angle.
class PrismAreaSearchProcedureC
{
public:
    enum ModeE : int
    {
        MODE_AroundPosition = 8,
        MODE_InstrumentWindow = 9,
        MODE_Band = 11,
        MODE_BandSecond = 12,
        MODE_BandLeft = 13,
        MODE_Wide360 = 14
    };
    static constexpr double dNO_DIRECTION = -1.0;

    explicit PrismAreaSearchProcedureC(MainTrackControllerC* poMeasController);

    // False (asserted) for a mode it does not know, nothing changed.
    bool SetMode(int nMode, bool bAutomatic);
    void RestoreMode();
    void SetScanDirection360(bool bTurnRight, double dDirection);
    int GetMode() const { return m_nMode; }
    bool IsTurnRight() const { return m_bTurnRight; }
    double GetDirection() const { return m_dDirectionHz; }
    const STW::SearchWindowS& GetWindow() const { return m_oCourse.GetWindow(); }

    virtual void GetStartPosition(double& dHz, double& dV) const;
    virtual void Start();
    virtual bool GetCurrentAngles(double& dHz, double& dV) const;
    virtual void Search();

private:
    void ComputeWindow(double dHz, double dV);
    STW::SearchWindowS ComputeBand(double dHz, double dV) const;

    bool m_bAutomatic = false;
    bool m_bTurnRight = true;
    int m_nMode = MODE_AroundPosition;
    int m_nSavedMode = MODE_AroundPosition;
    STW::SweepCourseC m_oCourse;
    double m_dDirectionHz = dNO_DIRECTION;
    MainTrackControllerC* m_poMeasController;
};
} // namespace FFX::TPS
