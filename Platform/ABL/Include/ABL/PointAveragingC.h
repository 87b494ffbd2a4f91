#pragma once
#include "Common/StringC.h"
#include "SensorData/PositionC.h"

#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The measurements of one point id in a job and their mean. The list holds every point of
// the id; the mean takes only the measured ones, so that a known point of the same id, or a
// mean stored earlier, is listed but never averaged into itself again. The spread is the
// largest distance of an averaged measurement from the mean, in plan and in height.
class PointAveragingC
{
public:
    enum CountKindE
    {
        CK_Averaged = 0,
        CK_Listed = 1
    };

    // Reads the id's points anew; a failed read throws the job database's error.
    void Read(const ODM::DbDatabaseC& oJob, const StringC& strId);

    unsigned long GetCount(int nKind) const;
    // No dimension while nothing is averaged; a plan position when no averaged measurement
    // has a height.
    const SensorData::PositionC& GetMean() const { return m_oMean; }
    double GetPlanSpread() const { return m_dPlanSpread; }
    double GetHeightSpread() const { return m_dHeightSpread; }
    // Whether the averaged measurements lie farther apart than the limits allow. Averaging
    // mode 0 tests each measurement against the mean; mode 1 tests two measurements against
    // each other and nothing for another count; no other mode tests anything.
    bool AreLimitsExceeded(short nMode, double dPlanLimit, double dHeightLimit) const;

private:
    void ComputeMean();

    std::vector<SensorData::PositionC> m_vAveraged;
    unsigned long m_ulListed = 0;
    SensorData::PositionC m_oMean;
    double m_dPlanSpread = 0.0;
    double m_dHeightSpread = 0.0;
};
} // namespace ABL
