#pragma once
#include "REP_Math.h"
#include "REP_TPS_ScanPoint.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

// A wall 10 m north of the instrument, its local X running east and Z up from the foot of
// the station: Hz grows with X, V with falling Z.
struct ScanWallS
{
    static constexpr double EYE = 0.5;

    void SetUp()
    {
        UTL::ClearAssertionReports();
        SensorData::PositionC oStation(0.0, 0.0, 0.0, 3, SensorData::PositionC::CK_Grid);
        oStation.SetHeightKind(SensorData::PositionC::HK_Orthometric);
        TPI::InstrumentSetupC::SetCurrent(oStation, static_cast<float>(EYE), 0.0);
        ASSERT_EQ(GMP::GMP_S_OK, m_oPlane.GMP::PlaneC::Create(GMP::Point3DC(0.0, 10.0, 0.0), GMP::PlaneC::VectorT{0.0, 1.0, 0.0}));
        m_oPlane.UpdateTransformations();
        m_oPlane.SetOrigin(GMP::Point3DC(0.0, 10.0, 0.0), 0.0, 0.0);
    }
    void TearDown() { TPI::InstrumentSetupC::ClearCurrent(); }

    // The direction in which the instrument sees a place of the wall.
    static REP::TPS::ScanPointC Sight(double dX, double dZ)
    {
        REP::TPS::ScanPointC oSight;
        oSight.m_dHz = std::atan2(dX, 10.0);
        oSight.m_dHz += oSight.m_dHz < 0.0 ? 2.0 * std::numbers::pi : 0.0;
        oSight.m_dV = std::atan2(std::hypot(dX, 10.0), dZ - EYE);
        return oSight;
    }
    // Aimed at one after the other; false when one is refused.
    template <class TargetT>
    static bool AimAt(TargetT& oTarget, const std::vector<std::pair<double, double>>& vecCorners)
    {
        for (const auto& [dX, dZ] : vecCorners)
        {
            const REP::TPS::ScanPointC oSight = Sight(dX, dZ);
            if (!oTarget.AddAreaPoint(oSight.m_dHz, oSight.m_dV))
            {
                return false;
            }
        }
        return true;
    }

    REP::REP_PlaneC m_oPlane;
};
