#pragma once
#include "ABL/JobHelperC.h"

namespace ODM
{
class DbDatabaseC;
class JobInfoC;
} // namespace ODM

namespace ABL
{
// A job of a description on a storage device, open for as long as the opener lives: its
// construction opens the job (throwing the job database's DbErrorC when the device or the
// job cannot be opened), its destruction closes it.
class JobOpenerC
{
public:
    JobOpenerC(const ODM::JobInfoC& oJob, unsigned long ulDevice);
    JobOpenerC(const JobOpenerC&) = delete;
    JobOpenerC& operator=(const JobOpenerC&) = delete;

    ODM::DbDatabaseC* GetDatabase() const { return m_oHelper.GetDatabase(); }

private:
    JobHelperC m_oHelper;
};
} // namespace ABL
