/*
 * Opens the given job during construction; a database error leaves the constructor as an
 * exception.
 */
#include "ABL/JobOpenerC.h"

#include "ODM/JobInfoC.h"

namespace ABL
{
JobOpenerC::JobOpenerC(const ODM::JobInfoC& oJob, unsigned long ulDevice)
{
    m_oHelper.OpenOrThrow(oJob.GetName(), ulDevice);
}
} // namespace ABL
