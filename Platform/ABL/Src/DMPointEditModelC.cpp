/*
 * Keeps the job and the reference of the point that the edit dialog works on.
 */
#include "ABL/DMPointEditModelC.h"

namespace ABL
{
DMPointEditModelC::DMPointEditModelC(ODM::DbDatabaseC* poJob, const ODM::DbObjectC& oPoint)
    : m_poJob(poJob), m_oPoint(oPoint)
{
}
} // namespace ABL
