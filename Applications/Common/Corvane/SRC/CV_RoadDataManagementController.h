#pragma once
#include "ABL/DataManagementControllerC.h"

#include <memory>

namespace SensorData
{
class PositionC;
} // namespace SensorData

namespace CV
{
// The extras command that stakes a point of the job: the point picked in the framework's
// data management becomes the defined point of the set-out, the method places it on the
// road, and on request its height becomes the defined height. A point without plan
// coordinates or without grid coordinates cannot be chosen.
class RoadDataManagementControllerC : public ABL::DataManagementControllerC
{
public:
    // The question whether the point's height is to be staked too; the answer 4 (yes)
    // takes it.
    static constexpr long MSG_TAKE_HEIGHT = 6630;
    static constexpr unsigned long TOK_TAKE_HEIGHT = 454;
    static constexpr long ANSWER_TAKE_HEIGHT = 4;
    // The point lies off the road (the text names the point).
    static constexpr unsigned long TOK_OFF_THE_ROAD = 1016;
    // No grid coordinates; a point without a height; no point chosen.
    static constexpr unsigned long TOK_NO_GRID = 1694;
    static constexpr unsigned long TOK_NO_HEIGHT = 453;
    // Not the road's 463, which is the define screen's METH key.
    static constexpr unsigned long TOK_NO_POINT = 531;
    // A point without plan coordinates (common text).
    static constexpr unsigned long TOK_NO_PLAN_POSITION = 5031;

    RoadDataManagementControllerC();
    ~RoadDataManagementControllerC() override;

    bool OnControllerEvent(long lEvent, long lParameter) override;
    void OnControllerDeactivated(long lExitCode) override;

private:
    RoadDataManagementControllerC(ODM::DbDatabaseC* poDatabase, ABL::PointListIteratorC* poIterator);

    // The chosen point's position and id; false when none is chosen.
    bool ReadChosenPoint(SensorData::PositionC& oPosition, StringC& strPointId);
    void Transfer();

    std::unique_ptr<ABL::PointListIteratorC> m_poIterator;
};
} // namespace CV
