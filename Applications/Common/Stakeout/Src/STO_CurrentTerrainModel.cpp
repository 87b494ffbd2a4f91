#include "STO_CurrentTerrainModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CurrentDtm.h"
#include "KRT/RoadJobReaderC.h"
#include "ODM/DbTransactionC.h"

#include <array>

namespace STO
{
namespace
{
GMP::RefCountPtrC<GMP::TerrainModelC> TerrainModelOf(const KRT::RoadJobReaderC::TerrainModelS& oRead)
{
    GMP::RefCountPtrC<GMP::TerrainModelC> spDtm(new GMP::TerrainModelC());
    for (const std::array<unsigned int, 3>& aFace : oRead.vecFaces)
    {
        const auto Corner = [&oRead](unsigned int unIndex) {
            const std::array<double, 3>& aPoint = oRead.vecPoints[unIndex];
            return GMP::Point3DC(aPoint[0], aPoint[1], aPoint[2]);
        };
        spDtm->AddTriangle(GMP::Triangle3DC(Corner(aFace[0]), Corner(aFace[1]), Corner(aFace[2])));
    }
    return spDtm;
}
} // namespace

GMP::RefCountPtrC<GMP::TerrainModelC> ReadCurrentTerrainModel()
{
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DtmJob);
    const unsigned long ulDtmId = ABL::GetCurrentDtmObjectId();
    GMP::RefCountPtrC<GMP::TerrainModelC> spDtm;
    if (poJob == nullptr)
    {
        return spDtm;
    }
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(0);
    for (const KRT::RoadJobReaderC::TerrainModelS& oRead : KRT::RoadJobReaderC::ReadTerrainModels(*poJob))
    {
        if (ulDtmId == 0 || oRead.ulId == ulDtmId)
        {
            spDtm = TerrainModelOf(oRead);
            break;
        }
    }
    oTransaction.Commit();
    return spDtm;
}
} // namespace STO
