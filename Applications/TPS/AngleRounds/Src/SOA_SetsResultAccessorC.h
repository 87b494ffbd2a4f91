#pragma once
#include "ODM/DbGenericResultAccessorC.h"

namespace SOA::ACS
{
// The overall result of one quantity of a measuring: the standard deviations of one
// observation and of the mean, and how many targets and sets they were computed from.
// The doubles carry the quantity's unit (GetValueUnit).
class SetsResultAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit SetsResultAccessorC(ODM::DbDatabaseC* poDatabase = nullptr) : ODM::DbGenericResultAccessorC(poDatabase) {}

    void InitDefaults() override;
    virtual short GetValueUnit() const = 0;

    void SetSingleError(double dValue);
    void SetMeanError(double dValue);
    void SetActivePoints(long lValue);
    void SetActiveSets(long lValue);
};

class SetsHzResultAccessorC : public SetsResultAccessorC
{
public:
    using SetsResultAccessorC::SetsResultAccessorC;
    const char* GetTableName() const override { return "SetsHzResult"; }
    short GetValueUnit() const override;
};

class SetsVResultAccessorC : public SetsResultAccessorC
{
public:
    using SetsResultAccessorC::SetsResultAccessorC;
    const char* GetTableName() const override { return "SetsVResult"; }
    short GetValueUnit() const override;
};

class SetsDistResultAccessorC : public SetsResultAccessorC
{
public:
    using SetsResultAccessorC::SetsResultAccessorC;
    const char* GetTableName() const override { return "SetsDistResult"; }
    short GetValueUnit() const override;
};
} // namespace SOA::ACS
