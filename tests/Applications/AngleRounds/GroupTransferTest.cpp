// A point group handed to the sets model as its targets: each target's measuring settings
// from its stored point or the configuration, the target offsets of its measurement, the
// teach-in as the first set, and a failure of the job while the group is read.
#include "PointGroupFixture.h"

#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbVariantC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"

#include <numbers>
#include <string>
#include <vector>

namespace
{
// Hands point lists to the sets model with TransferToSetsModel and compares the targets that come
// out of it. The helpers prepare what a transfer reads: a stored group with links that carry
// settings, a measurement with target offsets, or a teach-in of A and B. The tests share the
// fixture's job, configuration, sets model and three points, which are indexed from 0, while
// targets and sets are numbered from 1. Configuration and teach-in have to be in place before the
// transfer. The last test first measures how many field reads a transfer needs and then makes one
// of them fail.
class GroupTransferTest : public PointGroupFixture
{
protected:
    // An empty stored group that the points are linked to as another program links them.
    ODM::DbObjectC StoreEmptyGroup(SOA::PointsListsModelC& oList)
    {
        // A count of 0 gives the list its name without points, so the points get in only through
        // the links a test makes. The list has to be saved before its reference can stand for a
        // stored group.
        Fill(oList, L"North", 0);
        EXPECT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(false));
        return oList.GetListRef();
    }
    // Ties one of the fixture's points to the group and returns the link, so that the caller can
    // put measuring settings on it. With nothing added the link holds no such setting, which is
    // the case of point B.
    ODM::DbGenericResultC Link(const ODM::DbObjectC& oGroup, size_t nPoint)
    {
        ODM::DbGenericResultC oLink = m_oJob.CreateLink(oGroup, m_vecPoints[nPoint], "SetList", ODM::DbStorageC::Now());
        oLink.SetField("_AutoSurvy", ODM::DbVariantC(ODM::VT_Bool, true, 0));
        return oLink;
    }
    // A measurement of the point on record, with its target offsets.
    void StoreMeasurement(size_t nPoint, double dCross, double dLength, double dHeight)
    {
        TPI::MeasDataC oRecord;
        oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
        // The record is marked as having angles and a distance; the offsets are the only values
        // that differ between calls.
        oRecord.m_unFlags = TPI::MeasDataC::FLAG_Angles | TPI::MeasDataC::FLAG_Distance;
        oRecord.m_dHz = 1.0;
        oRecord.m_dV = std::numbers::pi / 2.0;
        oRecord.m_dSlopeDistance = 20.0;
        oRecord.m_adTargetOffsets[TPI::MeasDataC::TO_Cross] = dCross;
        oRecord.m_adTargetOffsets[TPI::MeasDataC::TO_Length] = dLength;
        oRecord.m_adTargetOffsets[TPI::MeasDataC::TO_Height] = dHeight;
        ABL::PointStoreC::WriteMeasRecord(m_oJob, m_vecPoints[nPoint], oRecord);
    }
    // Teaches A with the given direction and B with 2.0, and leaves C out. Because it starts with
    // a reset, a second call replaces the first teach-in instead of adding to it. A failed ASSERT
    // in here ends only this helper, not the test that called it.
    void TeachAandB(double dHzOfA)
    {
        m_poModel->Reset();
        const double adHz[] = {dHzOfA, 2.0};
        for (size_t n = 0; n < 2; ++n)
        {
            // The identifier goes into the learning target before AddTarget, and the measurement
            // follows once the target is there.
            m_poModel->GetLearningTarget().m_strPointId = StringC(n == 0 ? L"A" : L"B");
            ASSERT_TRUE(m_poModel->AddTarget());
            TPI::MeasDataC oRecord;
            oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
            oRecord.m_dHz = adHz[n];
            oRecord.m_dV = std::numbers::pi / 2.0;
            ASSERT_TRUE(m_poModel->AddMeasurement(oRecord, true));
            // The teach-in stores the point it measured, which the group then holds.
            ASSERT_TRUE(m_poModel->SetUniqueId(m_vecPoints[n].GetId(), static_cast<unsigned short>(n + 1), 1));
        }
        // Saved after both targets are measured, so that the set holds A and B together.
        m_poModel->SaveTeachInSet();
    }
};

TEST_F(GroupTransferTest, ATargetMeasuresWithItsStoredPointsSettingsAndTheConfigurationsForThoseItLacks)
{
    // Each value differs from the one on A's link, such as 7 distances against 5 or 0.023 against
    // 0.0175, so a result shows where it came from.
    m_poConfig->m_strTarget = StringC(L"Vorta 360 Prism");
    m_poConfig->m_dAddConst = 0.023;
    m_poConfig->m_unEDMKind = TPI::MeasDataC::EK_LO;
    m_poConfig->m_unMeasureMode = TPI::MeasDataC::EM_Tracking;
    m_poConfig->m_unAvgMaxNrDist = 7;
    SOA::PointsListsModelC oStored(m_poModel);
    const ODM::DbObjectC oGroup = StoreEmptyGroup(oStored);
    // A: a round prism's name with the constant of the prism it was measured to.
    ODM::DbGenericResultC oA = Link(oGroup, 0);
    oA.SetField("_TargetType", ODM::DbVariantC(ODM::VT_WText, L"Vorta Round Prism", -1));
    oA.SetField("_PrismConstant", ODM::DbVariantC(ODM::VT_Double, 0.0175, ODM::UK_Length));
    oA.SetField("_EDMKind", ODM::DbVariantC(ODM::VT_UShort, static_cast<unsigned short>(TPI::MeasDataC::EK_Prism), 0));
    oA.SetField("_MeasureMode",
                ODM::DbVariantC(ODM::VT_UShort, static_cast<unsigned short>(TPI::MeasDataC::EM_Averaging), 0));
    oA.SetField("_AvgMaxNrDist", ODM::DbVariantC(ODM::VT_UShort, static_cast<unsigned short>(5), 0));
    // B: no setting of its own.
    Link(oGroup, 1);
    // C: a reflector of its own without a constant.
    Link(oGroup, 2).SetField("_TargetType", ODM::DbVariantC(ODM::VT_WText, L"Vorta Mini Prism", -1));

    // A second list loads the group, so the settings can reach the targets only by way of the
    // stored links.
    SOA::PointsListsModelC oList(m_poModel);
    ASSERT_TRUE(oList.LoadList(oGroup));
    ASSERT_TRUE(oList.TransferToSetsModel());
    // A has all its values from its link and B all from the configuration. C names a reflector
    // without a constant: it is expected with 0.0175, not with the configuration's 0.023, which
    // goes with the configuration's own prism. Its remaining settings are again the
    // configuration's.
    const struct
    {
        const char* pszReflector;
        double dAddConst;
        int nEDMKind;
        int nEDMMode;
        unsigned short unDistances;
    } aTargets[] = {
        {"Vorta Round Prism", 0.0175, TPI::MeasDataC::EK_Prism, TPI::MeasDataC::EM_Averaging, 5},
        {"Vorta 360 Prism", 0.023, TPI::MeasDataC::EK_LO, TPI::MeasDataC::EM_Tracking, 7},
        {"Vorta Mini Prism", 0.0175, TPI::MeasDataC::EK_LO, TPI::MeasDataC::EM_Tracking, 7},
    };
    ASSERT_EQ(3u, m_poModel->GetTargetCount());
    for (unsigned short t = 1; t <= 3; ++t)
    {
        SCOPED_TRACE(t);
        // Targets count from 1, the table from 0.
        const auto& oExpected = aTargets[t - 1];
        const TPI::MeasConfigC& oConfig = m_poModel->GetTarget(t)->m_oMeasConfig;
        EXPECT_EQ(oExpected.pszReflector, oConfig.GetReflector().strName.ToUtf8());
        EXPECT_EQ(TPI::MeasConfigC::REFL_Prism, oConfig.GetReflector().nType);
        EXPECT_NEAR(oExpected.dAddConst, oConfig.GetReflector().dAddConst, 1e-9);
        EXPECT_EQ(oExpected.nEDMKind, oConfig.GetEDMKind());
        EXPECT_EQ(oExpected.nEDMMode, oConfig.GetEDMMode());
        EXPECT_EQ(oExpected.unDistances, oConfig.GetAveragingCount());
        EXPECT_EQ(3, oConfig.GetReflectorHeightKind());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(GroupTransferTest, ATargetIsMeasuredWithTheTargetOffsetsOfItsPointsMeasurement)
{
    // Index 1 is B. A stays without a measurement and is therefore expected with three zeros.
    StoreMeasurement(1, 0.12, -0.05, 0.3);
    SOA::PointsListsModelC oList(m_poModel);
    Fill(oList, L"North", 2);
    ASSERT_TRUE(oList.TransferToSetsModel());
    const double aadOffsets[2][3] = {{0.0, 0.0, 0.0}, {0.12, -0.05, 0.3}};
    for (unsigned short t = 1; t <= 2; ++t)
    {
        for (int n = 0; n < 3; ++n)
        {
            // Compared exactly: the offsets are handed on and not computed, so no rounding is
            // allowed for.
            EXPECT_EQ(aadOffsets[t - 1][n], m_poModel->GetTarget(t)->m_oOffset.GetOffset(n)) << t << "/" << n;
        }
    }
}

TEST_F(GroupTransferTest, WhereTheTeachInCountsAsASetItsObservationsComeBackAsTheFirstSet)
{
    // The direction of -1.0 in the last row is the start value of dHz below, which has to come
    // through unchanged when there is no observation to return.
    const struct
    {
        const char* pszCase;
        bool bTeachInAsSet;
        bool bTaughtAgain;
        unsigned short unSets;
        double dHzOfA;
    } aCases[] = {
        {"the teach-in as a set", true, false, 1, 1.0},
        {"the last of two teach-ins", true, true, 1, 1.5},
        {"the teach-in not as a set", false, false, 0, -1.0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Method and teach-in switch are set before the teaching, so that teaching and transfer
        // work under the same configuration.
        m_poConfig->m_eMeasMethod = SOA::MM_A1B1C1D1;
        m_poConfig->m_bUseLearnedAsSet = oCase.bTeachInAsSet;
        TeachAandB(1.0);
        if (oCase.bTaughtAgain)
        {
            // The new direction for A must replace 1.0 and not stand beside it: one set is still
            // expected, with 1.5, and a single measurement in the target.
            TeachAandB(1.5);
        }
        // C was not taught: it is measured from the second set on.
        SOA::PointsListsModelC oList(m_poModel);
        Fill(oList, L"North");
        ASSERT_TRUE(oList.TransferToSetsModel());
        ASSERT_EQ(3u, m_poModel->GetTargetCount());
        EXPECT_EQ(oCase.unSets, m_poModel->GetSetCount());
        double dHz = -1.0;
        EXPECT_EQ(oCase.bTeachInAsSet, m_poModel->GetHorizAngle(dHz, 1, 1));
        EXPECT_EQ(oCase.dHzOfA, dHz);
        // B was taught as well and follows the same switch as A, whereas C has no observation in
        // the first set in any of the rows.
        EXPECT_EQ(oCase.bTeachInAsSet, m_poModel->IsMeasured(2, 1));
        EXPECT_FALSE(m_poModel->IsMeasured(3, 1));
        EXPECT_EQ(oCase.bTeachInAsSet ? 1u : 0u, m_poModel->GetTarget(1)->m_vecMeasurements.size());
    }
}

TEST_F(GroupTransferTest, AFailureOfTheJobWhileTheGroupIsReadIsShownAndTheSetsModelKeepsItsTargets)
{
    // A and B both get a measurement, so the transfer has records to read for each of them.
    StoreMeasurement(0, 0.0, 0.0, 0.0);
    StoreMeasurement(1, 0.0, 0.0, 0.0);
    SOA::PointsListsModelC oList(m_poModel);
    Fill(oList, L"North", 2);
    ODM::DbFaultC::Clear();
    ASSERT_TRUE(oList.TransferToSetsModel());
    // The transfer that succeeds tells how many times fields are read for two points. That number
    // then places the failure, without a fixed count here that would break whenever a field is
    // added. It has to exceed 1 for something to have been read before the failure.
    const unsigned nReads = ODM::DbFaultC::GetPassCount("GetField");
    ASSERT_GT(nReads, 1u);
    ODM::DbFaultC::Clear();

    // Failing in the second point's measurement, after the first was read.
    SOA::PointsListsModelC oFailed(m_poModel);
    // Three points on purpose: if the failed transfer had handed over its targets, the model would
    // hold another number than the 2 it had.
    Fill(oFailed, L"South", 3);
    // The counter runs on across reports, so the check compares with its value before the transfer
    // and expects exactly one more.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("GetField", nReads);
    EXPECT_FALSE(oFailed.TransferToSetsModel());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "shown, not only logged";
    // A failed list must not count as transferred, and the model must still hold A and B from the
    // list before.
    EXPECT_FALSE(oFailed.IsListTransferred());
    ASSERT_EQ(2u, m_poModel->GetTargetCount()) << "the targets handed over before";
    EXPECT_EQ("B", m_poModel->GetTargetId(2).ToUtf8());
}
} // namespace
