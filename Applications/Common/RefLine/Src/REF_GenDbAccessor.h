#pragma once
#include "ODM/DbGenericResultAccessorC.h"

namespace REF::ACS
{
// The common base of the reference-line application's records in the measurement job.
// Callers build it unbound and bind it to a record through the job's attach operations.
class GenDbAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit GenDbAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
};
} // namespace REF::ACS
