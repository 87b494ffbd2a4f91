/*
 * Holds the current DTM's object id and the layer name of the active DTM job, both process-wide.
 * They are independent: activating or clearing the job leaves the object id as it is.
 */
#include "ABL/CurrentDtm.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"

namespace ABL
{
namespace
{
unsigned long s_ulCurrentDtm = 0;
StringC s_strDtmLayerName;
} // namespace

unsigned long GetCurrentDtmObjectId()
{
    return s_ulCurrentDtm;
}

void SetCurrentDtmObjectId(unsigned long ulUniqueId)
{
    s_ulCurrentDtm = ulUniqueId;
}
} // namespace ABL

namespace ABL
{
bool ActivateDtmJob(const ODM::JobInfoC* poInfo, unsigned long ulDevice, const StringC& strLayerName)
{
    if (!JobComboBoxC::ActivateJob(poInfo, ulDevice, AppSystemInfoC::JM_DtmJob))
    {
        return false;
    }
    // Taken over only after the job was activated, so a failure keeps the former name.
    s_strDtmLayerName = strLayerName;
    return true;
}

void ClearDtmJob()
{
    JobComboBoxC::DeactivateJob(AppSystemInfoC::JM_DtmJob);
    s_strDtmLayerName = StringC();
}

const StringC& GetCurrentDtmLayerName()
{
    return s_strDtmLayerName;
}
} // namespace ABL
