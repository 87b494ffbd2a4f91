#include "SUV_TriangulationStats.h"
#include "ODM/DbDatabaseC.h"
#include "SUV_JobOperation.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
using ResultsT = ACS::SurfaceAppResultsAccessorC;

// Setter and getter of each double, by write index.
struct FieldAccessS
{
    void (ResultsT::*pfnSet)(double);
    double (ResultsT::*pfnGet)() const;
};

constexpr FieldAccessS s_aAccess[] = {
    {&ResultsT::SetArea2D, &ResultsT::GetArea2D},
    {&ResultsT::SetArea3D, &ResultsT::GetArea3D},
    {&ResultsT::SetPerimeter2D, &ResultsT::GetPerimeter2D},
    {&ResultsT::SetPerimeter3D, &ResultsT::GetPerimeter3D},
    {&ResultsT::SetLongestTriangleSide2D, &ResultsT::GetLongestTriangleSide2D},
    {&ResultsT::SetLongestTriangleSide3D, &ResultsT::GetLongestTriangleSide3D},
    {&ResultsT::SetEastMin, &ResultsT::GetEastMin},
    {&ResultsT::SetEastMax, &ResultsT::GetEastMax},
    {&ResultsT::SetNorthMin, &ResultsT::GetNorthMin},
    {&ResultsT::SetNorthMax, &ResultsT::GetNorthMax},
    {&ResultsT::SetElevationMin, &ResultsT::GetElevationMin},
    {&ResultsT::SetElevationMax, &ResultsT::GetElevationMax},
    {&ResultsT::SetVolumeToZeroHeight, &ResultsT::GetVolumeToZeroHeight},
};
} // namespace

TriangulationStatsC::TriangulationStatsC(const ODM::DbObjectC& oRecordRef) : m_oRecordRef(oRecordRef) {}

void TriangulationStatsC::LoadFromJob()
{
    RunInMeasJob(false, [&](ODM::DbDatabaseC& oDatabase) {
        if (!IsValidSurfaceRecord(oDatabase, m_oRecordRef))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        ResultsT oResults;
        oResults.Attach(m_oRecordRef);
        m_nNoTriangles = static_cast<int>(oResults.GetNoTriangles());
        for (size_t n = 0; n < m_adValues.size(); ++n)
        {
            m_adValues[n] = (oResults.*s_aAccess[n].pfnGet)();
        }
        return true;
    });
}

void TriangulationStatsC::SetNoTriangles(int nCount)
{
    WriteToRecord(m_oRecordRef, [&](ODM::DbDatabaseC&) {
        ResultsT oResults;
        oResults.Attach(m_oRecordRef);
        oResults.SetNoTriangles(static_cast<unsigned long>(nCount));
        m_nNoTriangles = nCount;
    });
}

void TriangulationStatsC::SetValue(ValueE eIndex, double dValue)
{
    m_adValues[eIndex] = dValue;
    WriteToRecord(m_oRecordRef, [&](ODM::DbDatabaseC&) {
        ResultsT oResults;
        oResults.Attach(m_oRecordRef);
        (oResults.*s_aAccess[eIndex].pfnSet)(dValue);
    });
}
} // namespace SUV
