// The chainage of a point on the demo track's chainage centreline: points the track's
// generator computes on CH and on TC beside it, and a point before CH's start.
#include "RailFixture.h"

#include "CVL_RailCalculations.h"
#include "CVL_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"

#include <cstdio>
#include <memory>
#include <sstream>

using namespace RailTest;

namespace
{
struct SampleS
{
    std::string strLine;
    double dStation;
    GMP::Point3DC oPoint;
};

// The generator's points of every line of the demo track.
std::vector<SampleS> GeneratorPoints()
{
    const std::string strCommand =
        "/usr/bin/python3 '" + std::string(FIELD_SOURCE_DIR) + "/demo/data/make-demo-rail.py' --points";
    std::unique_ptr<FILE, int (*)(FILE*)> poPipe(::popen(strCommand.c_str(), "r"), ::pclose);
    std::string strText;
    char acBuffer[4096];
    for (size_t n = 0; poPipe && (n = std::fread(acBuffer, 1, sizeof acBuffer, poPipe.get())) > 0;)
    {
        strText.append(acBuffer, n);
    }
    std::istringstream oIn(strText);
    std::vector<SampleS> vecSamples;
    SampleS oSample;
    double dE = 0.0, dN = 0.0, dH = 0.0;
    while (oIn >> oSample.strLine >> oSample.dStation >> dE >> dN >> dH)
    {
        oSample.oPoint = GMP::Point3DC(dE, dN, dH);
        vecSamples.push_back(oSample);
    }
    return vecSamples;
}

class RailCalculationsTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseDemoRail();
        ASSERT_TRUE(LoadLayer("Track"));
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(101));
    }
    void TearDown() override
    {
        Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
        RailFixture::TearDown();
    }
};

TEST_F(RailCalculationsTest, PointsOnTheChainageCentrelineGetItsChainages)
{
    const std::vector<SampleS> vecSamples = GeneratorPoints();
    size_t nChecked = 0;
    for (const SampleS& oSample : vecSamples)
    {
        if (oSample.strLine != "CH")
        {
            continue;
        }
        KRT::ChainageC oChainage;
        ASSERT_EQ(CVL::RailCalculationsC().ComputeChainage(oSample.oPoint, oChainage), 0) << oSample.dStation;
        EXPECT_NEAR(oChainage.GetDbl(), oSample.dStation, 1e-4) << oSample.dStation;
        ++nChecked;
    }
    EXPECT_GT(nChecked, 40u);
}

// On the first straight TC runs 3 m right of CH from the same normal on: the chainage of a
// point of TC is 1000 m on from its own.
TEST_F(RailCalculationsTest, PointsBesideItTakeTheChainageOfTheirFoot)
{
    for (const SampleS& oSample : GeneratorPoints())
    {
        if (oSample.strLine == "TC" && oSample.dStation > 0.0 && oSample.dStation <= 100.0)
        {
            KRT::ChainageC oChainage;
            ASSERT_EQ(CVL::RailCalculationsC().ComputeChainage(oSample.oPoint, oChainage), 0) << oSample.dStation;
            EXPECT_NEAR(oChainage.GetDbl(), 1000.0 + oSample.dStation, 1e-4) << oSample.dStation;
        }
    }
    // The method writes it into the model as the actual chainage.
    CV::SetoutModelC* poModel = Container()->GetActiveSetoutModel();
    for (const SampleS& oSample : GeneratorPoints())
    {
        if (oSample.strLine == "CH" && oSample.dStation == 1050.0)
        {
            Container()->GetActiveSetoutMethod()->RefineCentrelineValues(oSample.oPoint, *poModel);
        }
    }
    EXPECT_NEAR(poModel->GetChainage(CV::MVI_ActSta).GetDbl(), 1050.0, 1e-4);
}

TEST_F(RailCalculationsTest, APointBeforeTheStartIsOffTheLine)
{
    const GMP::Point3DC oStart = GeneratorPoints()[0].oPoint;
    KRT::ChainageC oChainage(5.0);
    EXPECT_EQ(CVL::RailCalculationsC().ComputeChainage(GMP::Point3DC(oStart.GetX() - 20.0, oStart.GetY() - 10.0, 0.0),
                                                       oChainage),
              151);
    EXPECT_DOUBLE_EQ(oChainage.GetDbl(), 5.0);
}
} // namespace
