/*
 * Binds the columns of the StakeOutApplSettings table to typed getters and setters. One static
 * description per field serves both InitDefaults and the accessor pair, so the two cannot disagree
 * on a column.
 */
#include "STO_ApplSettingsAccessor.h"

namespace STO::ACS
{
namespace
{
const DBR::DbFieldS s_oJobName = DBR::WTextField("_DTM_JobName");
const DBR::DbFieldS s_oLayerName = DBR::WTextField("_DTM_LayerName");
using A = DbStakeOutApplSettingsAccessorC;
} // namespace

DbStakeOutApplSettingsAccessorC::DbStakeOutApplSettingsAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

const char* DbStakeOutApplSettingsAccessorC::GetTableName() const { return "StakeOutApplSettings"; }

void DbStakeOutApplSettingsAccessorC::InitDefaults()
{
    // A new field needs a row here as well as its pair below, or InitDefaults passes it over.
    static const DBR::DbDefaultS<A> s_aoDefaults[] = {{&A::SetDTM_JobName, &s_oJobName},
                                                      {&A::SetDTM_LayerName, &s_oLayerName}};
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_WTEXT_PAIR(A, DTM_JobName, s_oJobName)
DBR_WTEXT_PAIR(A, DTM_LayerName, s_oLayerName)
} // namespace STO::ACS
