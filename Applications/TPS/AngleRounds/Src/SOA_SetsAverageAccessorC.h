/*
 * Keeps the storing of a mean in one base class, from which three thin classes differ in table
 * name and unit alone. SetAverage asks the derived class for the unit, so the base needs no case
 * for each quantity.
 */
#pragma once
#include "ODM/DbGenericResultAccessorC.h"

namespace SOA::ACS
{
// The mean of one quantity of a target over the sets used, in the quantity's unit.
class SetsAverageAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit SetsAverageAccessorC(ODM::DbDatabaseC* poDatabase = nullptr) : ODM::DbGenericResultAccessorC(poDatabase) {}

    // Leads through SetAverage to the pure GetValueUnit, so it must not be called from this
    // class's constructor.
    void InitDefaults() override;
    virtual short GetValueUnit() const = 0;

    void SetAverage(double dValue);
};

class SetsHzAverageAccessorC : public SetsAverageAccessorC
{
public:
    using SetsAverageAccessorC::SetsAverageAccessorC;
    const char* GetTableName() const override { return "SetsHzAverage"; }
    short GetValueUnit() const override;
};

class SetsVAverageAccessorC : public SetsAverageAccessorC
{
public:
    using SetsAverageAccessorC::SetsAverageAccessorC;
    const char* GetTableName() const override { return "SetsVAverage"; }
    short GetValueUnit() const override;
};

class SetsDistAverageAccessorC : public SetsAverageAccessorC
{
public:
    using SetsAverageAccessorC::SetsAverageAccessorC;
    const char* GetTableName() const override { return "SetsDistAverage"; }
    short GetValueUnit() const override;
};
} // namespace SOA::ACS
