#pragma once
#include "CV_PointsAccessor.h"

namespace CV
{
// Results of the stringline methods for one stored point, beside all shared point fields.
class DbStringlinePointsAccessorC : public DbPointsAccessorC
{
public:
    explicit DbStringlinePointsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Own fields from slot 88.
    virtual double GetHDiffStrline() const;  // 88: "_HDiffStrline"
    virtual void SetHDiffStrline(double dValue);  // 89
    virtual double GetOffsetStrline() const;  // 90: "_OffsetStrline"
    virtual void SetOffsetStrline(double dValue);  // 91
    virtual const wchar_t* GetStrlineName() const;  // 92: "_StrlineName"
    virtual void SetStrlineName(const wchar_t* pszValue);  // 93
};
} // namespace CV
