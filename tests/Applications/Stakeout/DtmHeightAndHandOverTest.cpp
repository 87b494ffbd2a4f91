// Heights from the terrain model under a position, and the hand-over of the stake-out
// state between the two sensors' controllers.
#include "GUI/ControllerC.h"
#include "STO_DtmHeight.h"
#include "STO_TransferStakeoutState.h"
#include "StakeoutTestSupport.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

namespace
{
using SensorData::PositionC;
using StakeoutTest::HeldC;
using StakeoutTest::TestConfigModelC;
using StakeoutTest::TestStakeoutModelC;

// Two triangles over the square (0,0)-(10,10): heights 100 + x / 10 + y / 100.
GMP::RefCountPtrC<GMP::TerrainModelC> SquareDtm()
{
    // Both triangles lie in one plane, so a point on their shared diagonal has the same height
    // from either: at (5, 5) it is 100 + 0.5 + 0.05 = 100.55.
    const auto At = [](double dX, double dY) { return GMP::Point3DC(dX, dY, 100.0 + dX / 10.0 + dY / 100.0); };
    GMP::RefCountPtrC<GMP::TerrainModelC> spDtm(new GMP::TerrainModelC());
    spDtm->AddTriangle(GMP::Triangle3DC(At(0, 0), At(10, 0), At(10, 10)));
    spDtm->AddTriangle(GMP::Triangle3DC(At(0, 0), At(10, 10), At(0, 10)));
    return spDtm;
}

TEST(DtmHeightTest, APositionGetsTheHeightUnderItOrNoneOfKindZero)
{
    struct CaseS
    {
        const char* pszName;
        bool bDtm;
        double dEast, dNorth;
        bool bFound;
        double dHeight;
    };
    // The diagonal from (0, 0) to (10, 10) parts the facets: (8, 2) is in the first, (2, 8) in the
    // second. A point on the edge or on a corner counts as inside.
    const CaseS aCases[] = {
        {"inside the first facet", true, 8.0, 2.0, true, 100.82},
        {"inside the second facet", true, 2.0, 8.0, true, 100.28},
        {"on the shared edge", true, 5.0, 5.0, true, 100.55},
        {"on a corner", true, 10.0, 10.0, true, 101.1},
        {"outside", true, 12.0, 5.0, false, 0.0},
        {"no terrain model", false, 5.0, 5.0, false, 0.0},
    };
    const GMP::RefCountPtrC<GMP::TerrainModelC> spDtm = SquareDtm();
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        for (bool bCache : {false, true})
        {
            // A new, empty cache in each round, so no facet is carried over from the case before.
            STO::DtmFacetCacheT oCache;
            // Starts with height 55 and, from the next line, kind 1, so it shows that a failed
            // search overwrites both with 0 and that a found height sets kind 2.
            PositionC oPosition(oCase.dEast, oCase.dNorth, 55.0, 3, PositionC::CK_Grid);
            oPosition.SetHeightKind(1);
            EXPECT_EQ(oCase.bFound, STO::ComputeDtmHeight(oCase.bDtm ? spDtm : GMP::RefCountPtrC<GMP::TerrainModelC>(),
                                                         oPosition, bCache ? &oCache : nullptr));
            EXPECT_NEAR(oCase.dHeight, oPosition.GetHeight(), 1e-9);
            EXPECT_EQ(oCase.bFound ? 2 : 0, oPosition.GetHeightKind());
            EXPECT_EQ(oCase.dEast, oPosition.GetEast());
        }
    }
}

TEST(DtmHeightTest, APositionInTheCachedFacetIsNotSearchedForAgain)
{
    const GMP::RefCountPtrC<GMP::TerrainModelC> spDtm = SquareDtm();
    // A facet that is not the model's: a height from it shows that no search was made.
    STO::DtmFacetCacheT oCache = GMP::Triangle3DC(GMP::Point3DC(0, 0, 7.0), GMP::Point3DC(10, 0, 7.0),
                                                  GMP::Point3DC(10, 10, 7.0));
    PositionC oPosition(8.0, 2.0, 0.0, 3, PositionC::CK_Grid);
    // The model itself would give 100.82 at (8, 2).
    ASSERT_TRUE(STO::ComputeDtmHeight(spDtm, oPosition, &oCache));
    EXPECT_DOUBLE_EQ(7.0, oPosition.GetHeight());
    // Outside the cached facet the model is searched and the cache takes the new facet.
    oPosition = PositionC(2.0, 8.0, 0.0, 3, PositionC::CK_Grid);
    ASSERT_TRUE(STO::ComputeDtmHeight(spDtm, oPosition, &oCache));
    EXPECT_NEAR(100.28, oPosition.GetHeight(), 1e-9);
    // (1, 9) lies in the second facet only. Its first corner has height 100, where the planted
    // facet had 7.
    EXPECT_TRUE(oCache->Contains(GMP::Point3DC(1.0, 9.0)));
    EXPECT_DOUBLE_EQ(100.0, oCache->GetPoint(0).GetZ());
}

// A sensor's stake-out controller, as far as the hand-over sees it.
class SensorControllerC : public GUI::ControllerC
{
};

TEST(HandOverTest, TheSecondControllerContinuesWithTheFirstOnesStakeoutValuesPointIdAndAnnotation)
{
    // Each model has its own settings, and the hand-over must leave the second model with the ones
    // it was made with.
    HeldC<TestConfigModelC> oTpsConfig(new TestConfigModelC());
    HeldC<TestConfigModelC> oGpsConfig(new TestConfigModelC());
    SensorControllerC oTps;
    SensorControllerC oGps;
    auto* poTpsModel = new TestStakeoutModelC(oTpsConfig.Get());
    auto* poGpsModel = new TestStakeoutModelC(oGpsConfig.Get());
    oTps.SetModel(poTpsModel);
    oGps.SetModel(poGpsModel);
    poTpsModel->SetStakePtId(StringC(L"D12"));
    poTpsModel->SetPointId(StringC(L"S12"));
    poTpsModel->SetPointAnnotation(StringC(L"kerb"));
    TPI::MeasDataC oRecord;
    oRecord.m_nSensorValue = 4;
    // Gives the first model a current record and a position, which the second model must not take
    // over.
    poTpsModel->OnSensorRecord(oRecord, PositionC(1.0, 2.0, 3.0, 3, PositionC::CK_Grid));

    ASSERT_TRUE(STO::TransferStakeoutState(&oTps, &oGps));
    EXPECT_EQ(StringC(L"D12"), poGpsModel->GetStakePtId());
    EXPECT_EQ(StringC(L"S12"), poGpsModel->GetPointId());
    EXPECT_EQ(StringC(L"kerb"), poGpsModel->GetPointAnnotation());
    EXPECT_EQ(oGpsConfig.Get(), poGpsModel->GetConfigModel());
    EXPECT_FALSE(poGpsModel->HasCurrentRecord());
    EXPECT_FALSE(poGpsModel->GetPositionRecord().HasPlan());
    poGpsModel->SetPointId(StringC(L"S13"));
    // The values are shared, not copied: an id set on the second model reaches the first as well.
    EXPECT_EQ(StringC(L"S13"), poTpsModel->GetPointId());

    // Back again would close the circle: refused, nothing changes.
    const unsigned long ulAsserts = UTL::GetAssertionCount();
    // The second model now goes to the first for these values; a link the other way as well would
    // make the two refer to each other without end. The refusal raises one assertion.
    EXPECT_FALSE(STO::TransferStakeoutState(&oGps, &oTps));
    EXPECT_EQ(ulAsserts + 1, UTL::GetAssertionCount());
    EXPECT_EQ(StringC(L"D12"), poTpsModel->GetStakePtId());
    EXPECT_EQ(StringC(L"S13"), poGpsModel->GetPointId());
}

TEST(HandOverTest, AControllerWithoutADelegatorModelChangesNothing)
{
    HeldC<TestConfigModelC> oConfig(new TestConfigModelC());
    SensorControllerC oWith;
    SensorControllerC oWithout;
    auto* poModel = new TestStakeoutModelC(oConfig.Get());
    oWith.SetModel(poModel);
    // A settings model takes the place of a stake-out model here, so this controller has a model,
    // but of the wrong kind.
    oWithout.SetModel(new TestConfigModelC());
    STO::StakeoutModelC* poDelegate = poModel->GetDelegate();
    EXPECT_FALSE(STO::TransferStakeoutState(&oWith, &oWithout));
    EXPECT_FALSE(STO::TransferStakeoutState(&oWithout, &oWith));
    EXPECT_FALSE(STO::TransferStakeoutState(nullptr, &oWith));
    // Whether the other controller was to give or to take, the failed hand-over must leave the
    // stake-out model with its own delegate and no model to continue.
    EXPECT_EQ(poDelegate, poModel->GetDelegate());
    EXPECT_EQ(nullptr, poModel->GetContinuedModel());
}
} // namespace
