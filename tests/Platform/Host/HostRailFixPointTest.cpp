// Fix points through the host: the offsets page's table of the rail job, empty at first,
// two fix points made with F2 and the first renamed to FP10 with F3; CONT takes it onto the
// offsets page; manual again; the rail job holds both fix points with their rails, FP10
// renamed in place, the application object of the rail applications once.
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using boost::property_tree::ptree;

namespace
{
class HostRailFixPointTest : public HostRun::FolderTest
{
protected:
    HostRailFixPointTest() : HostRun::FolderTest("railfixpoint") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        const std::string strDemo = std::string(FIELD_SOURCE_DIR) + "/demo/data/";
        for (const std::string& strJob : {std::string("demo-road.xml --job DemoMeas --kind data"),
                                          std::string("demo-rail.xml --job DemoRail --kind rail")})
        {
            ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + strDemo + strJob + " --device local --data " + Data()))
                << Errors();
        }
        ASSERT_EQ(0, System(HostRun::HOST + " --data " + Data() +
                            " --load CorvaneTPS_Rail --load TramloxTPS --start 10053 --screen json --keys " +
                            FIELD_SOURCE_DIR + "/demo/rail-fix-points.keys"))
            << Errors();
        m_vLines = HostJson::ReadLines(m_oFolder / "out");
    }
    const ptree& Dump(size_t n) const
    {
        size_t nAt = 0;
        for (size_t i = 0; i <= n; ++i)
        {
            nAt = HostJson::Find(m_vLines, "DUMP", i == 0 ? 0 : nAt + 1);
        }
        return m_vLines[nAt];
    }
    std::vector<std::string> Rail(const std::string& strSql) const
    {
        return HostJobFile::Query(m_oFolder / "data" / "LocalMemory" / "DemoRail.tdb", strSql.c_str());
    }

    std::vector<ptree> m_vLines;
};

TEST_F(HostRailFixPointTest, TheTableMakesAndRenamesFixPointsAndThePageTakesOne)
{
    EXPECT_EQ(Dump(0).get<std::string>("screen.dialog.title"), "Rail job: DemoRail");
    EXPECT_EQ(HostJson::LineOf(Dump(0), 0).get<std::string>("value"), "") << "the table starts empty";
    EXPECT_EQ(HostJson::LineOf(Dump(2), 0).get<std::string>("value"), "FP10 | 1.500 m | 0.200 m");
    const ptree& oTaken = Dump(3);
    EXPECT_EQ(HostJson::ActiveTab(oTaken), "Offsets");
    EXPECT_EQ(HostJson::LineOf(oTaken, 13).get<std::string>("value"), "from library");
    EXPECT_EQ(HostJson::LineOf(oTaken, 14).get<std::string>("value"), "FP10");
    EXPECT_EQ(HostJson::LineOf(oTaken, 5).get<std::string>("value"), "1.500");
    EXPECT_EQ(HostJson::LineOf(oTaken, 6).get<std::string>("value"), "0.200");
    const ptree& oManual = Dump(4);
    EXPECT_EQ(HostJson::LineOf(oManual, 13).get<std::string>("value"), "manual");
    EXPECT_TRUE(HostJson::LineOf(oManual, 14).get<bool>("greyed", false)) << "manual: no fix point to choose";
    EXPECT_EQ(m_vLines.back().get<int>("assertions"), 0);
}

TEST_F(HostRailFixPointTest, TheRailJobHoldsBothFixPointsWithTheirRails)
{
    EXPECT_EQ(Rail("select count(*) from applications where type = 12050 and name = 'Tramlox'"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(Rail("select f.value from fields f join records r on f.record_id = r.id where r.table_name = "
                   "'CVLSelectFixPts' and f.key = '_RefRailFixPoint' order by r.id"),
              (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(Rail("select count(*) from records where table_name = 'CVLSelectFixPts' and result_type = 'RefRailFixPt'"),
              std::vector<std::string>{"2"});
    // Renamed in place: the first fix point's job point carries the new id, no point the old.
    EXPECT_EQ(Rail("select name from points where name in ('1', 'FP10') order by id"), std::vector<std::string>{"FP10"});
}
} // namespace
