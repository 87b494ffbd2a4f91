#pragma once
#include "DBR_FieldTable.h"

namespace STO::ACS
{
// The settings in force when a point was staked: which DTM job and layer gave heights.
class DbStakeOutApplSettingsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit DbStakeOutApplSettingsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    const wchar_t* GetDTM_JobName() const;
    void SetDTM_JobName(const wchar_t* pszValue);
    const wchar_t* GetDTM_LayerName() const;
    void SetDTM_LayerName(const wchar_t* pszValue);

private:
    mutable DBR::DbTextHoldersC m_oTextHolders;
};
} // namespace STO::ACS
