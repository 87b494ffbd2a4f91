/*
 * Declares the accessors for residual records of horizontal angles, vertical angles and distances:
 * the abstract base supplies the setters and default values, while each derived class adds only
 * its table name and its unit.
 */
#pragma once
#include "ODM/DbGenericResultAccessorC.h"

namespace SOA::ACS
{
// One observation of a target in a set as the mean used it, and its residual, in the
// quantity's unit.
class SetsResidualAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit SetsResidualAccessorC(ODM::DbDatabaseC* poDatabase = nullptr) : ODM::DbGenericResultAccessorC(poDatabase) {}

    void InitDefaults() override;
    // The base setters call this on every write of an observation or residual, so a new quantity
    // needs just this and GetTableName to store its values correctly.
    virtual short GetValueUnit() const = 0;

    void SetCurrentSet(long lValue);
    void SetMeanObs(double dValue);
    void SetResidual(double dValue);
};

class SetsHzResidualAccessorC : public SetsResidualAccessorC
{
public:
    using SetsResidualAccessorC::SetsResidualAccessorC;
    const char* GetTableName() const override { return "SetsHzResidual"; }
    short GetValueUnit() const override;
};

class SetsVResidualAccessorC : public SetsResidualAccessorC
{
public:
    using SetsResidualAccessorC::SetsResidualAccessorC;
    const char* GetTableName() const override { return "SetsVResidual"; }
    short GetValueUnit() const override;
};

class SetsDistResidualAccessorC : public SetsResidualAccessorC
{
public:
    using SetsResidualAccessorC::SetsResidualAccessorC;
    const char* GetTableName() const override { return "SetsDistResidual"; }
    short GetValueUnit() const override;
};
} // namespace SOA::ACS
