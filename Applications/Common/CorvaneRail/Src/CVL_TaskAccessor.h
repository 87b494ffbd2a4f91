#pragma once
#include "CV_DbRoadTaskAccessor.h"

namespace CVL
{
// A road task record with the rail task's four choices, each kept in one byte. A field a
// record lacks (a task saved before the rail fields) reads as its default.
class TaskAccessorC : public CV::DbRoadTaskAccessorC
{
public:
    explicit TaskAccessorC(ODM::DbDatabaseC* poDatabase = nullptr) : CV::DbRoadTaskAccessorC(poDatabase) {}

    // 0 left rail, 1 track centreline (absent), 2 right rail; none (-1) is kept as 255.
    int GetSelectedRail() const;
    void SetSelectedRail(int nRail);
    // 0 left, 1 right rail (absent).
    int GetRuleSensorPosition() const;
    void SetRuleSensorPosition(int nPosition);
    // 0 as designed (absent), 1 reversed.
    int GetChainDirection() const;
    void SetChainageIncrement(int nDirection);
    // 3 the higher rail when absent.
    int GetRailDirector() const;
    void SetRailDirector(int nDirector);
};
} // namespace CVL
