#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace CVN
{
// The fields of a "ScanAngLimit" record: the sector's name, its start and end readings,
// whether it is scanned and its point spacing. An absent field reads as empty, 0 or
// false. The writes throw the job database's errors to the caller's transaction.
class AngularLimitsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    static constexpr const char* TABLE_Name = "ScanAngLimit";
    static constexpr const char* TYPE_Id = "10131";
    static constexpr short RECORD_Kind = 2;

    AngularLimitsAccessorC() = default;

    void GetLimitId(StringC& strId) const;
    double GetAngleStart() const;
    double GetAngleEnd() const;
    bool GetMeasStatus() const;
    double GetDistIncrement() const;
    void SetLimitId(const StringC& strId);
    void SetAngleStart(double dAngle);
    void SetAngleEnd(double dAngle);
    void SetMeasStatus(bool bActive);
    void SetDistIncrement(double dDistance);

private:
    double GetDouble(const char* pszKey) const;
};
} // namespace CVN
