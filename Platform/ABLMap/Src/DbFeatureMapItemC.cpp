/*
 * Reads the name from the job at each call; a null object or a failed load gives an empty name.
 */
#include "ABLMap/DbFeatureMapItemC.h"

#include "ODM/DbDatabaseC.h"

namespace ABL
{
StringC DbFeatureMapItemC::GetName() const
{
    const ODM::DbObjectC& oObject = m_oFeature.GetObject();
    ODM::DbFeatureC oFeature;
    if (oObject.IsNull() || !oObject.GetDatabase()->LoadFeature(oObject, oFeature))
        return StringC();
    return oFeature.GetName();
}
} // namespace ABL
