// The rail set-out model: its items after a reset, which data object answers what, the
// rail point record a stored point gets under each method and switch, the task header,
// the application defaults and which setters announce their items.
#include "RailFixture.h"

#include "CVL_RailData.h"
#include "CVL_RailHeaderAccessor.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_StakeTrackModel.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutValueItems.h"
#include "GMP/UndefinedValue.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "OBS/SubjectC.h"

#include <cstdio>
#include <map>
#include <optional>

using namespace RailTest;
using namespace CVL;

namespace
{
// Gives the tests a measurement job with one stored point. A test activates a method, fills that
// method's model, stores the results for m_oPoint and compares what Stored() reads back from the
// database with the expected fields.
class RailSetoutModelTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        // The order matters: the job is created on the open connection, and the database then
        // works through a pointer to that connection and opens the job by the same name.
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_poMeas = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poMeas->OpenJob(StringC(L"Meas"));
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"P1";
        m_oPoint = m_poMeas->StorePoint(oPoint);
    }
    void TearDown() override
    {
        // A planned fault is set through a static call and is not part of this fixture, so it is
        // lifted here before it can reach the next test.
        ODM::DbFaultC::Clear();
        // No method is active afterwards, so there is no model to answer.
        Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
        // The database holds a pointer to the base fixture's connection, so it goes before the
        // base class tears down.
        m_poMeas.reset();
        RailFixture::TearDown();
    }

    // The method active, its model the one answered.
    static RailSetoutModelC& UseMethod(long lMethodId)
    {
        // lMethodId has to name a method whose model is a rail set-out model, because the result
        // of the cast is dereferenced at once.
        Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethodId);
        return *dynamic_cast<RailSetoutModelC*>(Container()->GetActiveSetoutModel());
    }

    // The fields of the stored point's rail record: number, or the text.
    std::map<std::string, std::string> Stored() const
    {
        std::map<std::string, std::string> mapFields;
        // This asks whether any point owns a record in the table, not whether m_oPoint does. An
        // empty map therefore means that nothing at all was stored.
        if (m_poMeas->FindRecordOwners(ODM::OK_Point, "CVXSlopePoints").empty())
        {
            return mapFields;
        }
        const ODM::DbGenericResultC oRecord = m_poMeas->FindRecord(m_oPoint, "CVXSlopePoints");
        // Only these keys are compared. A field the model writes under another key, such as
        // _OffsetLRail, goes unnoticed here, so a new field needs its key in this list as well as
        // in the expected maps.
        for (const char* pszKey :
             {"_RailTask", "_SelectedRail", "_OffsetSltdRail", "_DefPendLength", "_ActPendAngle", "_DefMeasCant",
              "_ReflectHtType", "_ChainCLMethod", "_DefNominalGauge", "_DefSuperElvBase", "_DevicePoleOff",
              "_DevicePoleHgt", "_MeasGauge"})
        {
            ODM::DbVariantC oValue;
            if (oRecord.GetField(pszKey, oValue))
            {
                // std::to_string writes six decimals, so 0.012 is compared as "0.012000". The
                // expected maps have to spell their numbers that way.
                mapFields[pszKey] = oValue.GetKind() == ODM::VT_WText ? StringC(oValue.GetWText()).ToUtf8()
                                                                     : std::to_string(oValue.GetDouble());
            }
        }
        return mapFields;
    }

    std::unique_ptr<ODM::DbDatabaseC> m_poMeas;
    // The point whose record Stored() reads. A test that stores a further point assigns it here,
    // so that the reading follows.
    ODM::DbObjectC m_oPoint;
};

TEST_F(RailSetoutModelTest, ANewModelHoldsTheResetValues)
{
    StakeTrackModelC oModel;
    EXPECT_DOUBLE_EQ(oModel.GetDouble(MVI_DefPendLength).GetDbl(), 1.6);
    EXPECT_TRUE(oModel.GetDouble(MVI_DefSuperElvLeft).IsValid());
    EXPECT_DOUBLE_EQ(oModel.GetDouble(MVI_DefSuperElvRight).GetDbl(), 0.0);
    // These start without a value, unlike the defined right cant, which starts at a valid 0.0.
    for (const int nId : {MVI_ActSuperElevation, MVI_DefHgtLowerRail, MVI_ActMeasGauge, MVI_DelMeasGauge,
                          MVI_ActMeasRgtRailHgt, MVI_DelRefRailOffset})
    {
        EXPECT_FALSE(oModel.GetDouble(nId).IsValid()) << nId;
    }
    EXPECT_FALSE(oModel.GetChainage(MVI_ActStaTrackCL).IsValid());
    EXPECT_EQ(oModel.GetLong(MVI_OffsetType), 0);
    EXPECT_FALSE(oModel.GetBool(MVI_UsePendulum));
    EXPECT_FALSE(oModel.GetBool(MVI_MeasureCant));
    EXPECT_FALSE(oModel.GetMeasure2ndPtSuperElev());

    oModel.SetDouble(MVI_DefPendLength, KRT::ValueC(2.0));
    oModel.SetStr(MVI_NameTskRail, StringC(L"T"));
    // ResetItem tells whether the item is known and puts its start value back: the length goes
    // from 2.0 to 1.6, the name from T to empty.
    EXPECT_TRUE(oModel.ResetItem(MVI_DefPendLength));
    EXPECT_TRUE(oModel.ResetItem(MVI_NameTskRail));
    EXPECT_DOUBLE_EQ(oModel.GetDouble(MVI_DefPendLength).GetDbl(), 1.6);
    EXPECT_TRUE(oModel.GetStr(MVI_NameTskRail).IsEmpty());
}

TEST_F(RailSetoutModelTest, TheRoadItemsAreAnsweredByTheRoadDataObjects)
{
    RailDataC oRail;
    KRT::ChainageC oChainage;
    // The rail data object refuses the road's chainage item, yet the model below keeps and answers
    // 12.5 for the same id, so another of its data objects holds it.
    EXPECT_FALSE(oRail.GetChainage(CV::MVI_ActSta, oChainage));
    StakeTrackModelC oModel;
    oModel.SetChainage(CV::MVI_ActSta, KRT::ChainageC(12.5));
    EXPECT_DOUBLE_EQ(oModel.GetChainage(CV::MVI_ActSta).GetDbl(), 12.5);
    // The second and the manual DTM are in every rail model.
    oModel.SetDouble(CV::MVI_ActHgt2ndDtm, KRT::ValueC(101.5));
    EXPECT_DOUBLE_EQ(oModel.GetDouble(CV::MVI_ActHgt2ndDtm).GetDbl(), 101.5);
    // No data object knows this id, and the model reports that with false.
    EXPECT_FALSE(oModel.ResetItem(9999));
}

// The same measured values are set for each row, so the rows differ only by method, switches and
// reflector mode. A field missing from an expected map must be missing from the record too, since
// whole maps are compared.
TEST_F(RailSetoutModelTest, AStoredPointGetsTheRailFieldsItsMethodAndSwitchesAllow)
{
    const struct
    {
        long lMethod;
        bool bPendulum;
        // In the 101 row with this switch on, the cant 0.095 is stored. The 602 and 603 rows
        // expect it with the switch off.
        bool bMeasureCant;
        // Set only in the 601 row, which expects no _DefMeasCant although the cant has a value and
        // bMeasureCant is on.
        bool bSecondPoint;
        // Under 101 the mode 0 is stored as Plumbline and 1 as Perpendicular. The 602 and 603 rows
        // expect Perpendicular although their mode is 0.
        short nReflectorMode;
        std::map<std::string, std::string> mapExpected;
    } aCases[] = {
        {101, false, false, false, 0,
         {{"_OffsetSltdRail", "0.012000"}, {"_ReflectHtType", "Plumbline"}, {"_ChainCLMethod", "Indirect"},
          {"_DefNominalGauge", "1.435000"}, {"_DefSuperElvBase", "1.500000"}, {"_MeasGauge", "1.437000"}}},
        {101, true, true, false, 1,
         {{"_OffsetSltdRail", "0.012000"}, {"_DefPendLength", "1.600000"}, {"_ActPendAngle", "0.020000"},
          {"_DefMeasCant", "0.095000"}, {"_ReflectHtType", "Perpendicular"}, {"_ChainCLMethod", "Indirect"},
          {"_DefNominalGauge", "1.435000"}, {"_DefSuperElvBase", "1.500000"}, {"_MeasGauge", "1.437000"}}},
        {601, false, true, true, 0,
         {{"_OffsetSltdRail", "0.012000"}, {"_ReflectHtType", "Plumbline"}, {"_ChainCLMethod", "Indirect"},
          {"_DefNominalGauge", "1.435000"}, {"_DefSuperElvBase", "1.500000"}, {"_MeasGauge", "1.437000"}}},
        {602, false, false, false, 0,
         {{"_OffsetSltdRail", "0.012000"}, {"_DefMeasCant", "0.095000"}, {"_ReflectHtType", "Perpendicular"},
          {"_ChainCLMethod", "Indirect"}, {"_DefNominalGauge", "1.435000"}, {"_DefSuperElvBase", "1.500000"},
          {"_DevicePoleOff", "0.050000"}, {"_DevicePoleHgt", "0.200000"}, {"_MeasGauge", "1.437000"}}},
        {603, false, false, false, 0,
         {{"_OffsetSltdRail", "0.012000"}, {"_DefMeasCant", "0.095000"}, {"_ReflectHtType", "Perpendicular"},
          {"_ChainCLMethod", "Odometer"}, {"_DefNominalGauge", "1.435000"}, {"_DefSuperElvBase", "1.500000"},
          {"_DevicePoleOff", "0.050000"}, {"_DevicePoleHgt", "0.200000"}, {"_MeasGauge", "1.437000"}}},
    };
    // Both values are set for all the rows, but only 602 and 603 expect them, as _DevicePoleOff
    // 0.050000 and _DevicePoleHgt 0.200000.
    ConfigModel()->SetItemVal(RailConfigModelC::MI_dGaugeReflectorOffset, 0.05);
    ConfigModel()->SetItemVal(RailConfigModelC::MI_dGaugeReflectorHeight, 0.2);
    for (const auto& oCase : aCases)
    {
        // A point of its own for each case.
        ODM::DbPointS oPoint;
        // Two rows use method 101, and the suffix keeps their ids apart: P101 without the
        // pendulum, P101p with it.
        oPoint.m_strId = L"P" + std::to_wstring(oCase.lMethod) + (oCase.bPendulum ? L"p" : L"");
        m_oPoint = m_poMeas->StorePoint(oPoint);
        ConfigModel()->SetItemVal(RailConfigModelC::MI_nReflectorHeightMode, oCase.nReflectorMode);
        // The method is activated before the values are set, because they have to go into the
        // model that belongs to the active method.
        RailSetoutModelC& oModel = UseMethod(oCase.lMethod);
        oModel.SetDouble(MVI_ActRailOffset, KRT::ValueC(0.012));
        oModel.SetDouble(MVI_ActPendAngle, KRT::ValueC(0.02));
        oModel.SetDouble(MVI_ActMeasCant, KRT::ValueC(0.095));
        oModel.SetDouble(MVI_ActMeasGauge, KRT::ValueC(1.437));
        oModel.SetBool(MVI_UsePendulum, oCase.bPendulum);
        oModel.SetBool(MVI_MeasureCant, oCase.bMeasureCant);
        oModel.SetMeasure2ndPtSuperElev(oCase.bSecondPoint);
        EXPECT_TRUE(oModel.StorePointResults(m_oPoint)) << oCase.lMethod;
        EXPECT_EQ(Stored(), oCase.mapExpected) << oCase.lMethod << " pendulum " << oCase.bPendulum;
        // The model is the container's and outlives this case, so the switch is turned off again
        // after the store.
        oModel.SetMeasure2ndPtSuperElev(false);
    }
    ConfigModel()->SetItemVal(RailConfigModelC::MI_nReflectorHeightMode, short(0));
}

TEST_F(RailSetoutModelTest, NamesAreStoredWhenGivenAndConfigurationItemsOnlyWhenTheyHoldValues)
{
    RailSetoutModelC& oModel = UseMethod(102);
    oModel.SetStr(MVI_NameTskRail, StringC(L"TrkA"));
    ConfigModel()->SetItemEmpty(RailConfigModelC::MI_dNominalGauge);
    ConfigModel()->SetItemEmpty(RailConfigModelC::MI_dGaugeReflectorHeight);
    EXPECT_TRUE(oModel.StorePointResults(m_oPoint));
    // The record is read and both configuration items get values again before the checks, because
    // at() throws on a missing key and would leave the test before they were set.
    const auto mapStored = Stored();
    ConfigModel()->SetItemVal(RailConfigModelC::MI_dNominalGauge, 1.435);
    ConfigModel()->SetItemVal(RailConfigModelC::MI_dGaugeReflectorHeight, 0.0);
    EXPECT_EQ(mapStored.at("_RailTask"), "TrkA");
    EXPECT_EQ(mapStored.count("_SelectedRail"), 0u);
    // The unreadable items are reported and their fields left out.
    EXPECT_EQ(mapStored.count("_DefNominalGauge"), 0u);
    EXPECT_EQ(mapStored.count("_DevicePoleHgt"), 0u);
    EXPECT_EQ(mapStored.count("_DefSuperElvBase"), 1u);
    // One report for each of the two emptied items; the store itself still succeeds.
    EXPECT_EQ(Assertions().size(), 2u);
}

TEST_F(RailSetoutModelTest, AFailedStoreCommitsNothing)
{
    RailSetoutModelC& oModel = UseMethod(101);
    oModel.SetDouble(MVI_ActRailOffset, KRT::ValueC(0.012));
    // An object that names no stored point is refused.
    EXPECT_FALSE(oModel.StorePointResults(ODM::DbObjectC()));
    // Here the point is good and the writing of a field fails, so the record has been started when
    // the store gives up.
    ODM::DbFaultC::FailAt("SetField", 1);
    EXPECT_FALSE(oModel.StorePointResults(m_oPoint));
    ODM::DbFaultC::Clear();
    // Empty means that no point owns a record in the table, so neither attempt left one behind,
    // not even one without fields.
    EXPECT_TRUE(Stored().empty());
}

TEST_F(RailSetoutModelTest, TheApplicationDefaultsKeepAnEmptyPendulumLengthEmpty)
{
    RailSetoutModelC& oModel = UseMethod(601);
    oModel.SetBool(CV::MVI_ApplyDefOff, true);
    oModel.SetLong(MVI_OffsetType, 1);
    oModel.SetBool(MVI_UsePendulum, true);
    oModel.SetDouble(MVI_DefPendLength, KRT::ValueC());
    // The check application keeps them too.
    Container()->SetCheckSetoutActive(true);
    // The defaults travel through the saved archive: this model writes them and a second, fresh
    // model reads them, so nothing can be left over from the first.
    ASSERT_TRUE(oModel.SaveApplDefaults());
    StakeTrackModelC oFresh;
    ItemsHeardC oHeard;
    oFresh.GetNotifier().Attach(&oHeard);
    ASSERT_TRUE(oFresh.LoadApplDefaults());
    oFresh.GetNotifier().Detach(&oHeard);
    EXPECT_TRUE(oFresh.GetBool(CV::MVI_ApplyDefOff));
    EXPECT_EQ(oFresh.GetLong(MVI_OffsetType), 1);
    EXPECT_TRUE(oFresh.GetBool(MVI_UsePendulum));
    // A fresh model starts with 1.6, so the missing value can only come from the archive: empty is
    // saved as empty and not replaced by the start value.
    EXPECT_FALSE(oFresh.GetDouble(MVI_DefPendLength).IsValid());
    // Loading announces the offset type and then the pendulum length. The two switches are loaded
    // as well, but without an announcement.
    EXPECT_EQ(oHeard.m_vlHeard, (std::vector<long>{MVI_OffsetType, MVI_DefPendLength}));

    oModel.SetDouble(MVI_DefPendLength, KRT::ValueC(1.75));
    ASSERT_TRUE(oModel.SaveApplDefaults());
    ASSERT_TRUE(oFresh.LoadApplDefaults());
    EXPECT_DOUBLE_EQ(oFresh.GetDouble(MVI_DefPendLength).GetDbl(), 1.75);

    // Defaults of another version are not read.
    {
        // The inner block ends the archive's life before the next model loads. The archive holds
        // version 2 and a single switch in place of the full set of defaults.
        ConfigSetArchiveC oOther(ODM::DbApplicationC::AT_Rail, 26, ConfigSetArchiveC::MODE_Write);
        oOther.SetVersionNumber(2);
        oOther.WriteBool(false);
        ASSERT_TRUE(oOther.Store());
    }
    StakeTrackModelC oUntouched;
    EXPECT_FALSE(oUntouched.LoadApplDefaults());
    // The refused load leaves the start value 1.6, not the 1.75 saved before.
    EXPECT_DOUBLE_EQ(oUntouched.GetDouble(MVI_DefPendLength).GetDbl(), 1.6);
}

TEST_F(RailSetoutModelTest, TheNotifyingSettersAnnounceTheShownItemsOnly)
{
    StakeTrackModelC oModel;
    ItemsHeardC oHeard;
    oModel.GetNotifier().Attach(&oHeard);
    // This item is not announced, but its value is kept all the same, as the last check of the
    // test shows.
    oModel.SetDoubleNotify(MVI_ActCantDiff, KRT::ValueC(0.001));
    oModel.SetDoubleNotify(MVI_DelMeasGauge, KRT::ValueC(-0.002));
    oModel.SetDoubleNotify(MVI_ActMeasGauge, KRT::ValueC(1.437));
    oModel.ResetItemNotify(MVI_DelMeasGauge);
    // The offset type still has its start value here, and the reset is announced nevertheless: an
    // announcement does not depend on a change.
    oModel.ResetItemNotify(MVI_OffsetType);
    oModel.SetLongNotify(MVI_OffsetType, 1);
    oModel.SetStrNotify(MVI_NameSelectedRail, StringC(L"RL"));
    oModel.SetChainageNotify(CV::MVI_ActSta, KRT::ChainageC(5.0));
    // Locals are destroyed in reverse order, so the listener would go before the model that still
    // refers to it; it is detached first.
    oModel.GetNotifier().Detach(&oHeard);
    // Five of the eight calls are heard. The cant difference, the reset of the gauge difference
    // and the chainage are silent; the offset type appears twice, once for its reset and once for
    // its new value.
    EXPECT_EQ(oHeard.m_vlHeard, (std::vector<long>{MVI_DelMeasGauge, MVI_ActMeasGauge, MVI_OffsetType, MVI_OffsetType,
                                                   MVI_NameSelectedRail}));
    EXPECT_DOUBLE_EQ(oModel.GetDouble(MVI_ActCantDiff).GetDbl(), 0.001);
}
// A travelling gauge device sets the chainage at every reading: it is announced while the
// rails-position check is the active method, and the model follows each change of method.
TEST_F(RailSetoutModelTest, TheChainageIsAnnouncedWhileTheRailsPositionCheckIsActive)
{
    RailSetoutModelC& oCheck = UseMethod(603);
    ItemsHeardC oHeard;
    oCheck.GetNotifier().Attach(&oHeard);
    std::vector<long> vlExpected;
    // The check's model is kept and written to throughout, also while another method or none (0)
    // is active. Three of the six steps activate 603, with two chainages each, so six
    // announcements are expected.
    for (const long lMethod : {603L, 601L, 603L, 102L, 0L, 603L})
    {
        Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethod);
        // Two readings for each step show that the announcement is repeated and does not come only
        // once after the change of method.
        for (const double dChainage : {1.0, 2.0})
        {
            oCheck.SetChainageNotify(CV::MVI_ActSta, KRT::ChainageC(dChainage));
            if (lMethod == 603)
            {
                vlExpected.push_back(CV::MVI_ActSta);
            }
        }
    }
    oCheck.GetNotifier().Detach(&oHeard);
    EXPECT_EQ(oHeard.m_vlHeard, vlExpected);
    EXPECT_DOUBLE_EQ(oCheck.GetChainage(CV::MVI_ActSta).GetValue().GetDbl(), 2.0);
}
// The job file as another program reads it: the rail fields of the stored point with their
// value classes (lengths 1, the pendulum angles 9) and the header's rail task.
TEST_F(RailSetoutModelTest, TheJobFileHoldsTheRailFieldsWithTheirValueClasses)
{
    RailSetoutModelC& oModel = UseMethod(601);
    const ODM::DbObjectC oJobRecord =
        m_poMeas
            ->CreateRecord(m_poMeas->CreateApplication(ODM::DbApplicationC(L"ApplRail", 1, ODM::DbApplicationC::AT_Rail)),
                           "CVJob")
            .GetHandle();
    // The model needs the job record before StoreApplSettings, since the header fields are read
    // back from that record at the end of the test.
    oModel.SetJobRecord(oJobRecord);
    oModel.SetStr(MVI_NameTskRail, StringC(L"TrkDemo"));
    oModel.SetBool(MVI_UsePendulum, true);
    oModel.SetDouble(MVI_DefPendAngle, KRT::ValueC(0.01));
    oModel.SetDouble(MVI_ActPendAngle, KRT::ValueC(0.02));
    oModel.SetDouble(MVI_ActLeftRailOffset, KRT::ValueC(-0.003));
    ASSERT_TRUE(oModel.StorePointResults(m_oPoint));
    ASSERT_TRUE(oModel.StoreApplSettings());
    const std::string strJob = (m_oDir / "LocalMemory" / "Meas.tdb").string();
    // The sorting by key fixes the order of the rows, so the whole output can be compared as one
    // text.
    const std::string strQuery =
        "SELECT f.key, f.unit, f.value FROM fields f JOIN records r ON r.id = f.record_id WHERE "
        "r.table_name = 'CVXSlopePoints' AND f.key IN ('_DefPendAngle', '_ActPendAngle', '_OffsetLRail', "
        "'_DefPendLength', '_RailTask') ORDER BY f.key;";
    std::string strOut;
    // This needs the sqlite3 command line tool. The path stands in single quotes for the shell and
    // the query in double ones, because the keys within it are single-quoted. If the tool cannot
    // run, strOut stays empty and the comparison fails.
    if (FILE* poPipe = ::popen(("sqlite3 -readonly '" + strJob + "' \"" + strQuery + "\"").c_str(), "r"))
    {
        char szBuffer[4096];
        // fread adds no terminating zero, so exactly the n bytes read are appended; 0 ends the
        // loop.
        for (size_t n; (n = std::fread(szBuffer, 1, sizeof(szBuffer), poPipe)) > 0;)
        {
            strOut.append(szBuffer, n);
        }
        ::pclose(poPipe);
    }
    // Each row is key, value class and value. The pendulum length was not set here and shows 1.6,
    // and the task name, being text, has the class 0.
    EXPECT_EQ(strOut, "_ActPendAngle|9|0.02\n_DefPendAngle|9|0.01\n_DefPendLength|1|1.6\n_OffsetLRail|1|-0.003\n"
                      "_RailTask|0|TrkDemo\n");
    CVL::RailHeaderAccessorC oHeader(m_poMeas.get());
    oHeader.Attach(oJobRecord);
    EXPECT_EQ(StringC(oHeader.GetXRailTask()).ToUtf8(), "TrkDemo");
    EXPECT_EQ(std::string(oHeader.GetTaskType()), "Check Track");
}
} // namespace
