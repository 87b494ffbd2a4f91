#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace SOA
{
// The record of a stored point group: its name and flags. Which points belong to the group
// is kept by the group's links, not here.
class DbPointsListsAccessor : public ODM::DbGenericResultAccessorC
{
public:
    explicit DbPointsListsAccessor(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    void GetName(StringC& strName) const; // "_Name"
    void SetName(const StringC& strName);
    bool GetAutoSort() const; // "_AutoSort"
    void SetAutoSort(bool bValue);
    unsigned short GetPts() const; // "_Pts"
    void SetPts(unsigned short unValue);
    bool GetAutoSurvey() const; // "_AutoSurvey"
    void SetAutoSurvey(bool bValue);
};
} // namespace SOA
