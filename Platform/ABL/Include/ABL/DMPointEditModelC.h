#pragma once
#include "GUI/ModelC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"

#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// What the framework's point edit works on: one point of a job and how it may be changed.
// A plain point (mode 0) is edited whole; an averaged point (mode 1) comes with the
// measurements it was averaged from, and in edit mode 6 its position is the average's and
// cannot be typed over.
class DMPointEditModelC : public GUI::ModelC
{
public:
    enum ModeE : short
    {
        MODE_Point = 0,
        MODE_AveragedPoint = 1
    };
    enum EditModeE : short
    {
        EM_All = 0,
        EM_AveragedPosition = 6
    };

    DMPointEditModelC() = default;
    DMPointEditModelC(ODM::DbDatabaseC* poJob, const ODM::DbObjectC& oPoint);

    void SetMode(short nMode) { m_nMode = nMode; }
    short GetMode() const { return m_nMode; }
    void SetEditMode(short nEditMode) { m_nEditMode = nEditMode; }
    short GetEditMode() const { return m_nEditMode; }
    void SetDatabase(ODM::DbDatabaseC* poJob) { m_poJob = poJob; }
    ODM::DbDatabaseC* GetDatabase() const { return m_poJob; }
    void SetPoint(const ODM::DbObjectC& oPoint) { m_oPoint = oPoint; }
    const ODM::DbObjectC& GetPoint() const { return m_oPoint; }
    // The job's measurements of an averaged point.
    void SetAveragedPoints(const std::vector<ODM::DbObjectC>& vecPoints) { m_vecAveraged = vecPoints; }
    const std::vector<ODM::DbObjectC>& GetAveragedPoints() const { return m_vecAveraged; }
    // The mean of those measurements; while it has no plan position the point's own
    // position is shown.
    void SetAveragedPosition(const SensorData::PositionC& oMean) { m_oMean = oMean; }
    const SensorData::PositionC& GetAveragedPosition() const { return m_oMean; }
    // Whether the position is shown only, not edited.
    bool IsPositionFixed() const { return m_nMode == MODE_AveragedPoint && m_nEditMode == EM_AveragedPosition; }

private:
    ODM::DbDatabaseC* m_poJob = nullptr;
    ODM::DbObjectC m_oPoint;
    std::vector<ODM::DbObjectC> m_vecAveraged;
    SensorData::PositionC m_oMean;
    short m_nMode = MODE_Point;
    short m_nEditMode = EM_All;
};
} // namespace ABL
