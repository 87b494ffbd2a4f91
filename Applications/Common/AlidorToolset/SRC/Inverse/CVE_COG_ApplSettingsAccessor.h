#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace CVE_COG
{
// The settings of the inverse's application record in the job.
class DbCogoInverseApplSettingsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit DbCogoInverseApplSettingsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    void SetPlanificationMode(long lMode);
    void SetHeightReduction(double dReduction);
    void SetTask(const StringC& strTask);
};
} // namespace CVE_COG
