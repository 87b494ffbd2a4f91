#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace SOA::ACS
{
// A point computed from a target's means: the new point's unique id, the means it was
// computed from and, when the orientation was corrected, the reference point and the
// correction.
class SetsComputedPointAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit SetsComputedPointAccessorC(ODM::DbDatabaseC* poDatabase = nullptr)
        : ODM::DbGenericResultAccessorC(poDatabase)
    {
    }

    const char* GetTableName() const override { return "SetsComputePnts"; }
    void InitDefaults() override;
    // 0 when the record has no such field.
    virtual unsigned long GetCompPointId() const;
    virtual void SetCompPointId(unsigned long ulUniqueId);

    void SetRefPointId(const StringC& strPointId);
    void SetDeltaAzimuth(double dValue);
    void SetAzSetMean(double dValue);
    void SetVSetMean(double dValue);
    void SetDistSetMean(double dValue);
};
} // namespace SOA::ACS
