#include "SUV_VolumeResults.h"
#include "SUV_JobOperation.h"
#include "SUV_VolumeAppResultsAccessor.h"

namespace SUV
{
namespace
{
using AccessorT = ACS::VolumeAppResultsAccessorC;

// The accessor's setter of each value, by write index.
constexpr void (AccessorT::*s_apfnSetters[])(double) = {
    &AccessorT::SetVolumeCut,   &AccessorT::SetVolumeFill,  &AccessorT::SetVolumeTotal, &AccessorT::SetArea2DCut,
    &AccessorT::SetArea2DFill,  &AccessorT::SetArea2DTotal, &AccessorT::SetArea3DCut,   &AccessorT::SetArea3DFill,
    &AccessorT::SetArea3DTotal, &AccessorT::SetPerimeter2D, &AccessorT::SetPerimeter3D, &AccessorT::SetAverageThickness,
};
} // namespace

VolumeResultsC::VolumeResultsC(const ODM::DbObjectC& oRecordRef) : m_oRecordRef(oRecordRef) {}

void VolumeResultsC::SetValue(ResultE eIndex, double dValue)
{
    m_adValues[eIndex] = dValue;
    WriteToRecord(m_oRecordRef, [&](ODM::DbDatabaseC&) {
        AccessorT oResults;
        oResults.Attach(m_oRecordRef);
        (oResults.*s_apfnSetters[eIndex])(dValue);
    });
}
} // namespace SUV
