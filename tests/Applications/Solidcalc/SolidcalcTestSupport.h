#pragma once
#include "C3D/Solidcalc.h"
#include "MscKernel/KitFault.h"
#include "MscKernel/TmqMsc100.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// An initialised library object and a folder of the test's own. Every kit object is gone by
// a test's end: the kit's memory in use is 0 again, or something was lost.
class SolidcalcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(0u, C3D::SolidcalcC::GetMemoryInUse());
        ASSERT_TRUE(m_oLibrary.Initialise());
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("solidcalc-test-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
    }
    void TearDown() override
    {
        MscKernel::Testing::KitFault::Clear();
        std::filesystem::remove_all(m_oFolder);
    }
    ~SolidcalcTest() override { EXPECT_EQ(0u, C3D::SolidcalcC::GetMemoryInUse()) << "a kit object was left behind"; }

    std::string Write(const std::string& strName, const std::string& strBytes)
    {
        const std::string strPath = (m_oFolder / strName).string();
        std::ofstream(strPath, std::ios::binary) << strBytes;
        return strPath;
    }
    std::string Path(const std::string& strName) const { return (m_oFolder / strName).string(); }
    std::wstring LastMessage()
    {
        int nCode = 0;
        wchar_t awcBuffer[255];
        m_oLibrary.GetLastError(nCode, awcBuffer);
        return awcBuffer;
    }
    int LastCode()
    {
        int nCode = 0;
        m_oLibrary.GetLastError(nCode, nullptr);
        return nCode;
    }

    C3D::SolidcalcC m_oLibrary;
    std::filesystem::path m_oFolder;
};

inline int LastCodeOf(C3D::SolidcalcC& oLibrary)
{
    int nCode = 0;
    oLibrary.GetLastError(nCode, nullptr);
    return nCode;
}

// A progress object that counts its notifications and can cancel from inside one.
class RecordingProgress : public C3D::ProgressStateC
{
public:
    void OnProgress(float fFraction) override
    {
        vecSeen.push_back(fFraction);
        if (nCancelAt > 0 && static_cast<int>(vecSeen.size()) == nCancelAt)
        {
            Cancel();
        }
    }
    std::vector<float> vecSeen;
    int nCancelAt = 0;
};

// A holder of n points on a grid at 0.1 m, as a scanner's strip would be.
inline boost::shared_ptr<C3D::CloudC> GridHolder(unsigned nPoints, double dX0 = 0.0)
{
    auto poHolder = boost::make_shared<C3D::CloudC>();
    std::vector<C3D::Point3> vecPoints;
    vecPoints.reserve(nPoints);
    const unsigned nSide = 1000;
    for (unsigned i = 0; i < nPoints; ++i)
    {
        vecPoints.push_back({dX0 + 0.1 * (i % nSide), 0.1 * (i / nSide), 0.01 * (i % 7)});
    }
    if (!vecPoints.empty())
    {
        poHolder->AddPoints(vecPoints);
    }
    return poHolder;
}

inline MscKernel::Cloud::GCloud* KitCloudOf(C3D::CloudC& oHolder)
{
    MscKernel::Cloud::GCloud* poCloud = nullptr;
    oHolder.GetCloud(poCloud);
    return poCloud;
}

// A holder of the given points.
inline boost::shared_ptr<C3D::CloudC> HolderOf(std::vector<C3D::Point3> vecPoints, bool bFixed = false)
{
    auto poHolder = boost::make_shared<C3D::CloudC>();
    poHolder->AddPoints(vecPoints);
    poHolder->SetFixed(bFixed);
    return poHolder;
}

// A scan strip of 40 × 25 points at 0.02 m (mean point distance 0.02) with a cluster of 4
// stray points 3 m above it, written between the strip's points as a scanner interleaves them.
inline boost::shared_ptr<C3D::CloudC> StripWithStrays()
{
    std::vector<C3D::Point3> vecPoints;
    for (int i = 0; i < 1000; ++i)
    {
        vecPoints.push_back({0.02 * (i % 40), 0.02 * (i / 40), 0.0});
        if (i % 250 == 100)
        {
            vecPoints.push_back({0.3 + 0.01 * (i / 250), 0.2, 3.0});
        }
    }
    return HolderOf(vecPoints);
}

inline std::vector<C3D::Point3> PointsOf(C3D::CloudC& oHolder)
{
    std::vector<C3D::Point3> vecPoints;
    MscKernel::Cloud::GCloud* poCloud = KitCloudOf(oHolder);
    for (std::size_t i = 0; poCloud != nullptr && i < poCloud->GetNbPoints(); ++i)
    {
        const MscKernel::Point::GPointDouble oPoint = poCloud->GetPoint(i);
        vecPoints.push_back({oPoint.x, oPoint.y, oPoint.z});
    }
    return vecPoints;
}

namespace C3D
{
inline bool operator==(const Point3& oFirst, const Point3& oSecond)
{
    return oFirst.x == oSecond.x && oFirst.y == oSecond.y && oFirst.z == oSecond.z;
}
} // namespace C3D
