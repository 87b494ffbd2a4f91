#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"

namespace SUV::ACS
{
// Settings of one surface, in the record of its application object.
class SurfaceAppSettingsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit SurfaceAppSettingsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;
    void SetDTMJobName(const StringC& value);       // "_S_V_DTMJobName"
    void SetDTMJobDevice(long value);               // "_S_V_DTMJobDev"
    void SetSurfacePointCode(const StringC& value); // "_S_V_SurfPtCode"
    void GetSurfacePointCode(StringC& strOut) const;
    void SetBoundaryPointCode(const StringC& value); // "_S_V_BndPtCode"
    void GetBoundaryPointCode(StringC& strOut) const;
};
} // namespace SUV::ACS
