/*
 * Reads and writes the settings record of one surface: a job's name and device, and the codes for
 * surface and boundary points. Setters and getters reach their fields through one table, indexed
 * by an enum.
 */
#include "SUV_SurfaceAppSettingsAccessor.h"
#include "DBR_FieldTable.h"

namespace SUV::ACS
{
namespace
{
// Must keep the order of s_aFields. The unnamed namespace lets the results accessor use the same
// two names for its own lists.
enum FieldE
{
    F_DTMJobName,
    F_DTMJobDev,
    F_SurfPtCode,
    F_BndPtCode,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_S_V_DTMJobName"),
    DBR::LongField("_S_V_DTMJobDev"),
    DBR::WTextField("_S_V_SurfPtCode"),
    DBR::WTextField("_S_V_BndPtCode"),
};
} // namespace

SurfaceAppSettingsAccessorC::SurfaceAppSettingsAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

const char* SurfaceAppSettingsAccessorC::GetTableName() const { return "SurfaceAppSettingsAccessorC"; }

void SurfaceAppSettingsAccessorC::InitDefaults()
{
    // Lists the job name and device; the two point codes get no default from this table.
    static const DBR::DbDefaultS<SurfaceAppSettingsAccessorC> s_aoDefaults[] = {
        {&SurfaceAppSettingsAccessorC::SetDTMJobName, &s_aFields[F_DTMJobName]},
        {&SurfaceAppSettingsAccessorC::SetDTMJobDevice, &s_aFields[F_DTMJobDev]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

// Job name and device can be set through this class, but it has no getters for them.
DBR_LABELLED_SETTER(SurfaceAppSettingsAccessorC, SetDTMJobName, const StringC&, MakeString, s_aFields[F_DTMJobName])
DBR_LABELLED_SETTER(SurfaceAppSettingsAccessorC, SetDTMJobDevice, long, MakeLong, s_aFields[F_DTMJobDev])
void SurfaceAppSettingsAccessorC::GetSurfacePointCode(StringC& strOut) const
{
    DBR::DbFieldTableC::ReadString(*this, s_aFields[F_SurfPtCode], strOut);
}
DBR_LABELLED_SETTER(SurfaceAppSettingsAccessorC, SetSurfacePointCode, const StringC&, MakeString,
                    s_aFields[F_SurfPtCode])
void SurfaceAppSettingsAccessorC::GetBoundaryPointCode(StringC& strOut) const
{
    DBR::DbFieldTableC::ReadString(*this, s_aFields[F_BndPtCode], strOut);
}
DBR_LABELLED_SETTER(SurfaceAppSettingsAccessorC, SetBoundaryPointCode, const StringC&, MakeString,
                    s_aFields[F_BndPtCode])
} // namespace SUV::ACS
