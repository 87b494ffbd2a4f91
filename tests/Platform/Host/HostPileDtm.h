#pragma once
// The DTM job that the surfaces application stored from the demo stockpile, loaded as the
// road application loads a terrain model: through the road computation library's loader,
// from the job database of the host's data folder. The model is checked against the
// pile's own point file, not against what the application wrote, so that a fault on
// either side of the stored format shows.
#include "GMP/Point3DC.h"
#include "KRT/DtmC.h"
#include "KRT/JobLoaderC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace HostPile
{
// East, north, height of every point of a point file as the host imports it.
inline std::vector<std::array<double, 3>> ReadPoints(const std::string& strFile)
{
    std::vector<std::array<double, 3>> vecPoints;
    std::ifstream oIn(strFile);
    for (std::string strLine; std::getline(oIn, strLine);)
    {
        if (strLine.empty() || strLine[0] == '#')
        {
            continue;
        }
        std::istringstream oFields(strLine);
        std::string strId;
        std::array<double, 3> adPoint{};
        char c = 0;
        std::getline(oFields, strId, ',');
        oFields >> adPoint[0] >> c >> adPoint[1] >> c >> adPoint[2];
        vecPoints.push_back(adPoint);
    }
    return vecPoints;
}

// The single terrain model of the job, loaded whole; null when the job or its model
// does not load.
inline GMP::RefCountPtrC<KRT::DtmC> LoadDtm(const std::string& strDataFolder, unsigned long ulDevice,
                                            const std::wstring& strJob)
{
    ODM::DbStorageC::SetDataRoot(strDataFolder);
    ODM::DbConnectionC oDevice;
    oDevice.Open(ulDevice);
    ODM::DbDatabaseC oJob(&oDevice);
    oJob.OpenJob(StringC(strJob.c_str()), ODM::DbDatabaseC::OM_Read);
    KRT::JobLoaderC oLoader;
    KRT::DtmCollectionT oDtms;
    GMP::RefCountPtrC<KRT::DtmC> spDtm;
    if (oLoader.LoadDtms(&oJob, oDtms) && oDtms.GetItemCount() == 1)
    {
        oDtms.GetItem(0, spDtm);
    }
    return spDtm;
}

// The pile's triangulation as the road computation sees it: the expected number of
// triangles, every surveyed point on the model at its own height, the top at the
// centre, and nothing outside the base ring.
inline void ExpectPileModel(const KRT::DtmC& oDtm, const std::string& strPointFile, size_t nTriangles)
{
    EXPECT_EQ(nTriangles, oDtm.GetTriangleCount());
    const std::vector<std::array<double, 3>> vecPoints = ReadPoints(strPointFile);
    ASSERT_FALSE(vecPoints.empty());
    for (const auto& adPoint : vecPoints)
    {
        KRT::DtmHeightResultC oResult;
        ASSERT_TRUE(oDtm.ComputeHeight(GMP::Point3DC(adPoint[0], adPoint[1]), oResult))
            << adPoint[0] << " " << adPoint[1];
        EXPECT_NEAR(adPoint[2], oResult.GetHeight().GetDbl(), 1e-6) << adPoint[0] << " " << adPoint[1];
    }
    const auto& adTop = vecPoints.back();
    // Halfway from the top towards a point of the ring below it the surface lies between
    // their heights: the model slopes down the pile's flank, not across it.
    const auto& adFlank = vecPoints[vecPoints.size() - 2];
    KRT::DtmHeightResultC oHalfway;
    ASSERT_TRUE(oDtm.ComputeHeight(
        GMP::Point3DC((adTop[0] + adFlank[0]) / 2.0, (adTop[1] + adFlank[1]) / 2.0), oHalfway));
    EXPECT_LT(adFlank[2], oHalfway.GetHeight().GetDbl());
    EXPECT_GT(adTop[2], oHalfway.GetHeight().GetDbl());
    EXPECT_FALSE(oDtm.IsPointOnModel(GMP::Point3DC(adTop[0] + 20.0, adTop[1])));
}
} // namespace HostPile
