/*
 * Saves small clouds as PTS and NSD into the test's own folder and checks the bytes written, by
 * reading them back through the kit or through a separate Python script. The last test makes saves
 * fail, by an escape or by an unusable path, and checks what is left on disk.
 */
#include "KitTestSupport.h"

#include <cstdlib>

using MscKernel::Cloud::GCloud;

namespace
{
TEST_F(KitTest, PtsWrittenReadsBackTheSameDoubles)
{
    auto poCloud = NewCloud();
    const std::vector<MscKernel::Point::GPointDouble> vecPoints = {{0.1, 2.0 / 3.0, -1e-300}, {2650000.123456789, 1e15, 0.0}};
    for (const auto& oPoint : vecPoints)
    {
        ASSERT_TRUE(poCloud->AddPointInMemory(oPoint));
    }
    const std::string strPath = (m_oFolder / "out.pts").string();
    ASSERT_EQ(0, poCloud->SavePts(Kit(strPath), 0, nullptr));
    // The text must hold enough digits to give back the same double, 16 for 2 / 3, and no more
    // than needed: 0.1 stays 0.1.
    EXPECT_EQ("2\n0.1 0.6666666666666666 -1e-300\n2650000.123456789 1e+15 0\n", Read(strPath));
    CloudTable oTable;
    ASSERT_EQ(0, GCloud::LoadCloudPts(Kit(strPath), 0, *oTable.poTable, nullptr, 0));
    ASSERT_EQ(1u, oTable.poTable->GetSize());
    for (std::size_t i = 0; i < vecPoints.size(); ++i)
    {
        EXPECT_EQ(vecPoints[i].y, (*oTable.poTable)[0]->GetPoint(i).y);
    }
}

TEST_F(KitTest, NsdReadsByItsDocumentedLayout)
{
    auto poCloud = GridCloud(3);
    const std::string strPath = (m_oFolder / "out.nsd").string();
    ASSERT_EQ(0, poCloud->SaveNSD(Kit(strPath), nullptr));
    // 16 bytes come before the points, then 9 points of three 8-byte doubles.
    EXPECT_EQ(16u + 9 * 24, Read(strPath).size());
    // numpy reads it by the layout written down in the kit's header, nothing of ours.
    const std::string strScript = std::string(FIELD_SOURCE_DIR) + "/tests/Platform/TmqMsc100/nsd_points.py";
    const std::string strOut = (m_oFolder / "points.txt").string();
    ASSERT_EQ(0, std::system(("/usr/bin/python3 " + strScript + " " + strPath + " > " + strOut).c_str()));
    // The count, then the grid's first and last points; the corner (2, 2) has height (2 + 2) % 2 =
    // 0.
    EXPECT_EQ("9\n0.0 0.0 0.0\n2.0 2.0 0.0\n", Read(strOut));
}

TEST_F(KitTest, FailedSaveLeavesTheOldFile)
{
    auto poCloud = GridCloud(2);
    const std::string strPath = Write("kept.pts", "1\n1 2 3\n");
    MscKernel::General::Thermometer oThermometer(999, Kit("t"), nullptr, nullptr, true);
    oThermometer.SetEscape(true);
    EXPECT_THROW(poCloud->SavePts(Kit(strPath), 0, &oThermometer), MscKernel::Exception::E_Escape);
    EXPECT_THROW(poCloud->SaveNSD(Kit(strPath), &oThermometer), MscKernel::Exception::E_Escape);
    EXPECT_EQ("1\n1 2 3\n", Read(strPath));
    // kept.pts must be the folder's one entry after both abandoned saves.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_oFolder), std::filesystem::directory_iterator()))
        << "a temporary file was left";
    // An unusable path is answered with 1, where an escape throws.
    EXPECT_EQ(1, poCloud->SavePts(Kit(m_oFolder.string()), 0, nullptr)) << "a folder is no file";
    EXPECT_EQ(1, poCloud->SavePts(Kit((m_oFolder / "no" / "such.pts").string()), 0, nullptr));
}
} // namespace
