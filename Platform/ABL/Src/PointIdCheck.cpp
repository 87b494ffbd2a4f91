/*
 * Tells whether a job already holds a point with the id in the given classes, and shows a message
 * if asked.
 */
#include "ABL/PointIdCheck.h"

#include "ABL/MessageC.h"
#include "ODM/DbDatabaseC.h"

namespace ABL
{
bool IsPointIdTaken(const StringC& strId, unsigned long ulClassMask, const ODM::DbDatabaseC& oJob, bool bShowMessage)
{
    if (oJob.FindPoint(strId, ulClassMask).IsNull())
    {
        return false;
    }
    if (bShowMessage)
    {
        MessageC(MessageC::MSG_Exists, 0, strId).Show();
    }
    return true;
}
} // namespace ABL
