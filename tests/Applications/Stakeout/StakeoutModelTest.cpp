// The shared stake-out model, its limit checks and the delegators that share it.
#include "ABL/GridConverterC.h"
#include "STO_CommonStakeoutModel.h"
#include "StakeoutTestSupport.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

namespace
{
using StakeoutTest::ChangeRecorderC;
using StakeoutTest::HeldC;
using StakeoutTest::TestConfigModelC;
using StakeoutTest::TestStakeoutModelC;
using STO::DeltaValueC;

// A fresh CommonStakeoutModelC is the bare store of values that the later tests copy and put
// behind delegators. It has no settings and no survey model of its own, so asking for them gives
// null and asking for the plan limit gives false, with three assertions raised over the three
// calls. The orientation line is there from the start, though empty.
TEST(StakeoutModelTest, ANewModelHoldsNothingButAnEmptyOrientationLine)
{
    HeldC<STO::CommonStakeoutModelC> oModel(new STO::CommonStakeoutModelC());
    EXPECT_EQ(nullptr, oModel->GetDtm().Get());
    EXPECT_TRUE(oModel->GetLastPtId().IsEmpty());
    EXPECT_TRUE(oModel->GetStakePtId().IsEmpty());
    EXPECT_TRUE(oModel->GetStakePtIdUnique().IsEmpty());
    for (const DeltaValueC& oDelta : {oModel->GetDeltaA(), oModel->GetDeltaB(), oModel->GetDeltaHeight(),
                                      oModel->GetDeltaInOut(), oModel->GetDeltaLeftRight(), oModel->GetDeltaNorth(),
                                      oModel->GetDeltaEast(), oModel->GetDeltaC(), oModel->GetAzimuth(),
                                      oModel->GetDelta2d(), oModel->GetDelta3d()})
    {
        // A default DeltaValueC is an invalid one, so this tells "not known" from a valid
        // difference of zero.
        EXPECT_EQ(DeltaValueC(), oDelta);
    }
    ASSERT_NE(nullptr, oModel->GetOriLine());
    EXPECT_TRUE(oModel->GetOriLine()->IsEmpty());
    const unsigned long ulAsserts = UTL::GetAssertionCount();
    EXPECT_EQ(nullptr, oModel->GetConfigModel());
    EXPECT_EQ(nullptr, oModel->GetSurveyModel());
    EXPECT_FALSE(oModel->IsPosLimitExceeded(false));
    EXPECT_EQ(ulAsserts + 3, UTL::GetAssertionCount());
}

// The plan difference needs north and east, the spatial one the height as well. 3 and -4 give 5,
// and with 12 in height 13. A missing part makes the result invalid instead of counting as zero,
// while valid zeros give a valid zero.
TEST(StakeoutModelTest, PlanAndSpatialDifferencesNeedEachPartTheyAreMadeOf)
{
    struct CaseS
    {
        DeltaValueC oNorth, oEast, oHeight;
        DeltaValueC o2d, o3d;
    };
    const CaseS aCases[] = {
        {{true, 3.0}, {true, -4.0}, {true, 12.0}, {true, 5.0}, {true, 13.0}},
        {{true, 3.0}, {false, 0.0}, {true, 12.0}, {}, {}},
        {{false, 0.0}, {true, 4.0}, {true, 12.0}, {}, {}},
        {{true, 3.0}, {true, 4.0}, {false, 0.0}, {true, 5.0}, {}},
        {{true, 0.0}, {true, 0.0}, {true, 0.0}, {true, 0.0}, {true, 0.0}},
    };
    HeldC<STO::CommonStakeoutModelC> oModel(new STO::CommonStakeoutModelC());
    for (const CaseS& oCase : aCases)
    {
        oModel->SetDeltaNorth(oCase.oNorth);
        oModel->SetDeltaEast(oCase.oEast);
        oModel->SetDeltaHeight(oCase.oHeight);
        EXPECT_EQ(oCase.o2d, oModel->GetDelta2d());
        EXPECT_EQ(oCase.o3d, oModel->GetDelta3d());
    }
}

TEST(StakeoutModelTest, TheLimitsAreExceededOnlyAboveThemAndOnlyWhileTheirCheckIsOn)
{
    struct CaseS
    {
        const char* pszName;
        long lCheck;
        long lDtmUse;
        DeltaValueC oDelta;
        bool bExceeded;
    };
    const CaseS aCases[] = {
        {"equal", STO::YES, 0, {true, 0.02}, false},
        {"just above", STO::YES, 0, {true, 0.02 + 1e-9}, true},
        {"below, negative", STO::YES, 0, {true, -0.01}, false},
        {"above, negative", STO::YES, 2, {true, -0.5}, true},
        {"check off", STO::NO, 0, {true, 1000.0}, false},
        {"invalid", STO::YES, 0, {}, false},
        {"DTM only", STO::YES, 1, {true, 1000.0}, false},
    };
    HeldC<TestConfigModelC> oConfig(new TestConfigModelC());
    oConfig->SetPosLimit(0.02);
    oConfig->SetHtLimit(0.02);
    HeldC<TestStakeoutModelC> oModel(new TestStakeoutModelC(oConfig.Get()));
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        oConfig->SetPosCheck(oCase.lCheck);
        oConfig->SetHtCheck(oCase.lCheck);
        oConfig->SetDtmUse(oCase.lDtmUse);
        oModel->SetDeltaHeight(oCase.oDelta);
        oModel->SetDeltaNorth(oCase.oDelta);
        // East is a zero as valid as the north part, so the plan distance equals the size of
        // oDelta and one value per case serves both the plan and the height limit.
        oModel->SetDeltaEast(DeltaValueC(oCase.oDelta.IsValid(), 0.0));
        EXPECT_EQ(oCase.bExceeded, oModel->IsPosLimitExceeded(false));
        EXPECT_EQ(oCase.bExceeded, oModel->IsPosLimitExceeded(true));
        // The height limit knows no DTM-only exception.
        EXPECT_EQ(oCase.bExceeded || (oCase.lDtmUse == 1 && oCase.lCheck == STO::YES), oModel->IsHtLimitExceeded());
    }
}

TEST(StakeoutModelTest, IdsAndTheDesignPositionAnnounceAsTheirRulesSay)
{
    HeldC<STO::CommonStakeoutModelC> oModel(new STO::CommonStakeoutModelC());
    ChangeRecorderC oRecorder(oModel->GetNotifier());
    oModel->SetLastPtId(StringC(L"7"));
    oModel->SetLastPtId(StringC(L"7"));
    oModel->SetStakePtIdUnique(StringC(L"41"));
    oModel->SetStakePtIdUnique(StringC(L"41"));
    oModel->SetStakePtId(StringC(L"D1"));
    oModel->SetDesignPos(SensorData::PositionC(1.0, 2.0, 3.0, 3, SensorData::PositionC::CK_Grid));
    oModel->NotifyPointListChanged();
    // Seven calls give five announcements. The last point's id announces 5009 even when it is set
    // to the same value again, whereas the three calls for the stake point's ids give a single
    // 5012 between them. The design position gives 5013 and the changed point list 5021.
    EXPECT_EQ((std::vector<long>{5009, 5009, 5012, 5013, 5021}), oRecorder.m_vIds);
}

// What is shared differs in effect: the orientation line is one object, so a change through the
// copy shows in the source, while each model has its own reference to the terrain model and can
// drop it alone.
TEST(StakeoutModelTest, ACopySharesTheOrientationLineAndTheTerrainModelButNotItsObservers)
{
    HeldC<STO::CommonStakeoutModelC> oModel(new STO::CommonStakeoutModelC());
    GMP::RefCountPtrC<GMP::TerrainModelC> spDtm(new GMP::TerrainModelC());
    oModel->SetDtm(spDtm);
    oModel->SetStakePtId(StringC(L"D1"));
    ChangeRecorderC oRecorder(oModel->GetNotifier());
    HeldC<STO::CommonStakeoutModelC> oCopy(new STO::CommonStakeoutModelC(*oModel.Get()));
    EXPECT_EQ(StringC(L"D1"), oCopy->GetStakePtId());
    // One reference each for spDtm, the source and the copy.
    EXPECT_EQ(3, spDtm->GetRefCount());

    oCopy->SetOriLine(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0)));
    EXPECT_DOUBLE_EQ(10.0, oModel->GetOriLine()->GetLength());
    oCopy->SetDtm(GMP::RefCountPtrC<GMP::TerrainModelC>());
    EXPECT_EQ(spDtm.Get(), oModel->GetDtm().Get());
    oCopy->NotifyPointListChanged();
    // None of the copy's changes reaches the source's recorder, not even that of the shared line.
    EXPECT_TRUE(oRecorder.m_vIds.empty());

    HeldC<STO::CommonStakeoutModelC> oAssigned(new STO::CommonStakeoutModelC());
    *oAssigned.Get() = *oModel.Get();
    EXPECT_EQ(spDtm.Get(), oAssigned->GetDtm().Get());
    // Assignment shares the line just as copying does; the empty line that oAssigned was created
    // with is given up.
    EXPECT_EQ(oModel->GetOriLine(), oAssigned->GetOriLine());
    EXPECT_EQ(StringC(L"D1"), oModel->GetStakePtId());
}

TEST(StakeoutModelDelegatorTest, DelegatorsOnOneDelegateSeeOneSetOfValuesAndHoldOneReferenceEach)
{
    HeldC<TestConfigModelC> oConfig(new TestConfigModelC());
    HeldC<STO::CommonStakeoutModelC> oShared(new STO::CommonStakeoutModelC());
    HeldC<TestStakeoutModelC> oFirst(new TestStakeoutModelC(oConfig.Get(), oShared.Get()));
    HeldC<TestStakeoutModelC> oSecond(new TestStakeoutModelC(oConfig.Get(), oShared.Get()));
    // Three references on each object: the test's own holder and one from each of the two
    // delegators.
    EXPECT_EQ(3, oShared->GetRefCount());
    EXPECT_EQ(3, oConfig->GetRefCount());

    // Listens at the second delegator while the first one is changed, so the announcement has to
    // come by way of the shared delegate.
    ChangeRecorderC oRecorder(oSecond->GetNotifier());
    oFirst->SetDesignPos(SensorData::PositionC(5.0, 6.0, 7.0, 3, SensorData::PositionC::CK_Grid));
    EXPECT_EQ(5.0, oSecond->GetDesignPos().GetEast());
    EXPECT_EQ((std::vector<long>{5013}), oRecorder.m_vIds);
    oFirst->SetValue(StringC(L"StkPntStored"), true);
    bool bStored = false;
    EXPECT_TRUE(oSecond->GetValue(StringC(L"StkPntStored"), bStored));
    EXPECT_TRUE(bStored);
    EXPECT_EQ(oConfig.Get(), oSecond->GetConfigModel());
    // The survey model is the delegator itself, although the shared delegate is a model that has
    // none to give.
    EXPECT_EQ(static_cast<ABL::SurveyModelC*>(oSecond.Get()), oSecond->GetSurveyModel());

    // A copy and an assignment take one more reference each and leave the source alone.
    {
        STO::StakeoutModelDelegatorC oCopy(*oFirst.Get());
        EXPECT_EQ(4, oShared->GetRefCount());
        EXPECT_EQ(4, oConfig->GetRefCount());
        HeldC<TestConfigModelC> oOtherConfig(new TestConfigModelC());
        // Starts with other settings on purpose: the assignment has to release them, which brings
        // oOtherConfig back from two references to the holder's one.
        STO::StakeoutModelDelegatorC oAssigned(oOtherConfig.Get());
        oAssigned = *oFirst.Get();
        EXPECT_EQ(5, oShared->GetRefCount());
        EXPECT_EQ(1, oOtherConfig->GetRefCount());
        EXPECT_EQ(oShared.Get(), oAssigned.GetDelegate());
        EXPECT_EQ(oShared.Get(), oFirst->GetDelegate());
    }
    // Both delegators of the block are gone and have returned their references.
    EXPECT_EQ(3, oShared->GetRefCount());
}

// Without a delegate handed in, a delegator still answers, as a new model would. Later it takes
// over the delegate of another one and has to keep it alive beyond that one's end.
TEST(StakeoutModelDelegatorTest, ADelegatorOfItsOwnAnswersAFreshModelAndTakesOverAnothersDelegate)
{
    HeldC<TestConfigModelC> oConfig(new TestConfigModelC());
    HeldC<TestStakeoutModelC> oModel(new TestStakeoutModelC(oConfig.Get()));
    EXPECT_TRUE(oModel->GetLastPtId().IsEmpty());
    EXPECT_FALSE(oModel->GetDeltaHeight().IsValid());
    EXPECT_FALSE(oModel->GetDelta3d().IsValid());

    STO::StakeoutModelC* poKept = nullptr;
    {
        HeldC<TestStakeoutModelC> oOther(new TestStakeoutModelC(oConfig.Get()));
        oOther->SetStakePtId(StringC(L"D9"));
        poKept = oOther->GetDelegate();
        oModel->SetStakeoutModel(poKept);
        // Setting the same delegate again must neither add a reference nor lose the one held; the
        // count of 1 at the end would show an extra one.
        oModel->SetStakeoutModel(poKept);
    }
    // The other delegator is gone; its delegate lives on in this one.
    EXPECT_EQ(poKept, oModel->GetDelegate());
    EXPECT_EQ(StringC(L"D9"), oModel->GetStakePtId());
    // The interface pointer is cast to the counter to read the count. The one reference left is
    // that of oModel.
    EXPECT_EQ(1, dynamic_cast<UTL::RefCounterC*>(poKept)->GetRefCount());
}

// Delegators may stand behind one another, but a ring would make a forwarded call go round without
// end. A refused delegate raises one assertion and leaves the old one in place.
TEST(StakeoutModelDelegatorTest, ADelegateChainClosingOnItselfIsRefusedAndTheDelegateKept)
{
    HeldC<TestConfigModelC> oConfig(new TestConfigModelC());
    HeldC<TestStakeoutModelC> oA(new TestStakeoutModelC(oConfig.Get()));
    HeldC<TestStakeoutModelC> oB(new TestStakeoutModelC(oConfig.Get()));
    HeldC<TestStakeoutModelC> oC(new TestStakeoutModelC(oConfig.Get()));
    // Builds the chain from oC over oB to oA, so a value set at oA can be read at oC.
    oB->SetStakeoutModel(oA.Get());
    oC->SetStakeoutModel(oB.Get());
    oA->SetStakePtId(StringC(L"A"));
    EXPECT_EQ(StringC(L"A"), oC->GetStakePtId());

    struct CaseS
    {
        const char* pszName;
        TestStakeoutModelC* poModel;
        STO::StakeoutModelC* poOther;
    };
    // Each of the first three would close a ring at oA, the longest from oA over oC and oB back to
    // oA, so looking at the direct delegate alone is not enough. Null is refused in the same way,
    // since a delegator needs something to forward to.
    const CaseS aCases[] = {{"itself", oA.Get(), oA.Get()},
                            {"through one", oA.Get(), oB.Get()},
                            {"through two", oA.Get(), oC.Get()},
                            {"none", oB.Get(), nullptr}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        STO::StakeoutModelC* poBefore = oCase.poModel->GetDelegate();
        const unsigned long ulAsserts = UTL::GetAssertionCount();
        oCase.poModel->SetStakeoutModel(oCase.poOther);
        EXPECT_EQ(ulAsserts + 1, UTL::GetAssertionCount());
        EXPECT_EQ(poBefore, oCase.poModel->GetDelegate());
    }
    // The chain still works from end to end after the four refusals.
    EXPECT_EQ(StringC(L"A"), oC->GetStakePtId());
}
} // namespace
