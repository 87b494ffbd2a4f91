// What a stored point of the slope and manual-slope methods keeps: its batter fields, by
// method and manual slope, the task's reference offset by slope stake-out method, the
// second line's record, the task header, and nothing at all after a database error.
#include "RecordsFixture.h"

#include "CV_2ndLinePointsAccessor.h"
#include "CV_ManualSlopeSetoutMethod.h"
#include "CV_SlopeHeaderAccessor.h"
#include "CV_SlopePointsAccessor.h"
#include "CV_SlopeSetoutMethod.h"

using namespace RoadTest;

namespace
{
// Runs the four slope methods against one small road layer. Each test activates a method through
// Measured, stores through the returned model, then reads the database back by field name or
// through an accessor. Expected texts such as "L5" and "L7" depend on the line ids chosen in
// SetUp.
class SlopeRecordsTest : public RecordsFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        auto spLayer = MakeLayer({MakeLine(1, 0.0, 100.0, 100.0), MakeLine(5, 5.0, 100.0, 100.0),
                                  MakeLine(7, 7.0, 100.0, 101.0)},
                                 1);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        TaskData().m_aoLines[CV::ObjectWizardModelC::LINE_LftSlope] = CV::ElementIdentityC(5, CV::ElementIdentityC::SD_RoadJob);
        TaskData().m_aoLines[CV::ObjectWizardModelC::LINE_RgtSlope] = CV::ElementIdentityC(7, CV::ElementIdentityC::SD_RoadJob);
        TaskData().m_aoLines[CV::ObjectWizardModelC::LINE_Mid] = CV::ElementIdentityC(5, CV::ElementIdentityC::SD_RoadJob);
        TaskData().m_strTaskName = StringC(L"Batter A");
        for (CV::SetoutMethodI* poMethod : std::initializer_list<CV::SetoutMethodI*>{
                 new CV::StakeSlopeSetoutMethodC(), new CV::CheckSlopeSetoutMethodC(), new CV::StakeManualSlopeSetoutMethodC(),
                 new CV::CheckManualSlopeSetoutMethodC()})
        {
            // Measured picks methods by id (2, 4, 502 and 504 in these tests), so all four have to
            // be registered before a test body runs.
            m_poConfig->m_oMethods.AddSetoutMethod(poMethod);
        }
        OpenMeasurementJob();
    }


    // The batter values of a measured point, as the position left them.
    static CV::SetoutModelC* Measured(long lMethodId)
    {
        // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a
        // function returning void. A failed activation is therefore reported, but the values are
        // still set.
        EXPECT_TRUE(Container()->GetActiveConfig()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethodId));
        // Fetched after the switch, so the values land in the model that is current for the chosen
        // method.
        CV::SetoutModelC* poModel = SetoutModel();
        poModel->SetDouble(CV::MVI_ActVosPntSlp, 0.5);
        poModel->SetDouble(CV::MVI_ActHosPntSlp, -1.0);
        poModel->SetDouble(CV::MVI_ActRatSlp, 1.1);
        poModel->SetDouble(CV::MVI_ActHosPnt2nd, 1.0);
        poModel->SetLong(CV::MVI_ActSlpTyp, 3);
        // Set for every point, yet stored only when MVI_ApplyDefHng is on: the first test expects
        // the field to be absent, the second expects 0.25.
        poModel->SetDouble(CV::MVI_DefHngAbsOff, 0.25);
        return poModel;
    }

    // Fixes the table to the slope points. Tests that store to a new point assign m_oPoint before
    // calling this.
    ODM::DbGenericResultC PointRecord() const { return RecordsFixture::PointRecord("CVSlopePoints"); }
};

// The manual text appears if either the flag or the method is manual, but the second line depends
// on the method alone: method 2 with the flag on still records L7, while 504 with the flag off
// records none.
TEST_F(SlopeRecordsTest, PointFieldsByMethodAndManualSlope)
{
    const struct
    {
        long lMethodId;
        bool bManualSlope;
        const char* pszSlpMan;
        const char* psz2ndLine;
    } aCases[] = {{2, false, "Design slope", "L7"},
                  {502, false, "Design slope", "L7"},
                  {2, true, "Manual slope", "L7"},
                  {504, false, "Manual slope", "<none>"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethodId << " manual " << oCase.bManualSlope);
        // The "m" suffix keeps the two cases of method 2 apart, as P2 and P2m, so neither reads
        // the other's record.
        m_oPoint = StorePoint(L"P" + std::to_wstring(oCase.lMethodId) + (oCase.bManualSlope ? L"m" : L""));
        CV::SetoutModelC* poModel = Measured(oCase.lMethodId);
        // Written in every case, also when false, so that no case relies on the flag left by the
        // one before.
        poModel->SetBool(CV::MVI_SlpMan, oCase.bManualSlope);
        ASSERT_TRUE(poModel->StorePointResults(m_oPoint));
        const ODM::DbGenericResultC oRecord = PointRecord();
        ASSERT_FALSE(oRecord.IsNull());
        EXPECT_EQ(oCase.pszSlpMan, Text(oRecord, "_SlpMan"));
        EXPECT_EQ(oCase.psz2ndLine, Text(oRecord, "_2ndLineName"));
        EXPECT_EQ("L5", Text(oRecord, "_HingeName"));
        EXPECT_EQ("Batter A", Text(oRecord, "_SlopeTask"));
        CV::DbSlopePointsAccessorC oAccessor(m_poJob);
        oAccessor.Attach(m_oPoint);
        EXPECT_DOUBLE_EQ(0.5, oAccessor.GetHDiffSlope());
        EXPECT_DOUBLE_EQ(-1.0, oAccessor.GetOffsetSlope());
        EXPECT_DOUBLE_EQ(1.1, oAccessor.GetSlopeRatio());
        EXPECT_DOUBLE_EQ(1.0, oAccessor.GetOffset2ndLine());
        EXPECT_EQ(3.0, Number(oRecord, "_SlopeType"));
        // Undefined values and a hinge the surveyor did not define are left out.
        EXPECT_FALSE(Has(oRecord, "_HingeOffset"));
        EXPECT_FALSE(Has(oRecord, "_TravelerHeights"));
        EXPECT_FALSE(Has(oRecord, "_DefHngAbsOff"));
        // The shared fields are there too.
        EXPECT_TRUE(Has(oRecord, "_OffsetCLine") || Has(oRecord, "_RoadScaleFactor"));
    }
}

// Slope methods 0, 3 and 4 keep the task's reference offset; 1, 2 and 5 leave the field out
// altogether instead of writing zero.
TEST_F(SlopeRecordsTest, DefinedHingeAndReferenceOffsetBySlopeMethod)
{
    TaskData().m_dRefOffset = 1.5;
    const struct
    {
        long lSlopeMethod;
        bool bRefOffset;
    } aCases[] = {{0, true}, {1, false}, {2, false}, {3, true}, {4, true}, {5, false}};
    for (const auto& oCase : aCases)
    {
        m_oPoint = StorePoint(L"R" + std::to_wstring(oCase.lSlopeMethod));
        // Has to be set before StorePointResults, whose output is expected to follow it.
        TaskData().m_lSlopeMethod = oCase.lSlopeMethod;
        CV::SetoutModelC* poModel = Measured(4);
        poModel->SetBool(CV::MVI_ApplyDefHng, true);
        ASSERT_TRUE(poModel->StorePointResults(m_oPoint));
        const ODM::DbGenericResultC oRecord = PointRecord();
        EXPECT_EQ(oCase.bRefOffset, Has(oRecord, "dRefOffset")) << oCase.lSlopeMethod;
        // The stored field name has no leading underscore, unlike its neighbours; this guards
        // against a second spelling appearing in the record.
        EXPECT_FALSE(Has(oRecord, "_RefOffset"));
        if (oCase.bRefOffset)
        {
            EXPECT_EQ(1.5, Number(oRecord, "dRefOffset"));
        }
        EXPECT_EQ(0.25, Number(oRecord, "_DefHngAbsOff"));
        // Never undefined: the surveyor's hinge is complete.
        EXPECT_TRUE(Has(oRecord, "_DefHngRelHgt"));
    }
}

// The second line's name and offset are read from a record of their own, attached to the same
// point as the slope record.
TEST_F(SlopeRecordsTest, SecondLineRecordGoesWithThePoint)
{
    TaskData().m_bProj2ndLine = true;
    CV::SetoutModelC* poModel = Measured(2);
    poModel->SetStr(CV::MVI_Nam2ndLin, StringC(L"Ditch"));
    poModel->SetDouble(CV::MVI_ActHos2ndLin, -2.5);
    ASSERT_TRUE(poModel->StorePointResults(m_oPoint));
    CV::Db2ndLinePointsAccessorC oLine(m_poJob);
    oLine.Attach(m_oPoint);
    EXPECT_EQ(std::wstring(L"Ditch"), oLine.Get2nd_Lin_Name());
    EXPECT_DOUBLE_EQ(-2.5, oLine.Get2nd_Lin_Act_Hos());
}

TEST_F(SlopeRecordsTest, ADatabaseErrorCommitsNothing)
{
    CV::SetoutModelC* poModel = Measured(2);
    EXPECT_FALSE(poModel->StorePointResults(ODM::DbObjectC()));
    // Fails the first commit, then the second. In the second round one commit has already gone
    // through, so the empty tables show that a late failure also undoes the earlier work.
    for (unsigned nCommit = 1; nCommit <= 2; ++nCommit)
    {
        ODM::DbFaultC::FailAt("Commit", nCommit);
        // Drops reports raised by the null-object call or the previous round before the next
        // failure is provoked.
        UTL::ClearAssertionReports();
        EXPECT_FALSE(poModel->StorePointResults(m_oPoint)) << nCommit;
        EXPECT_TRUE(PointRecord().IsNull()) << nCommit;
        EXPECT_TRUE(m_poJob->FindRecord(m_oPoint, "CV2ndLinPoints").IsNull()) << nCommit;
    }
    // Here the failure comes while a field is being written, not at a commit; the point must still
    // end up without a slope record.
    ODM::DbFaultC::FailAt("SetField");
    EXPECT_FALSE(poModel->StorePointResults(m_oPoint));
    EXPECT_TRUE(PointRecord().IsNull());
}

// The header is stricter than the point record: method 2 with the manual flag leaves out both
// hinge and second line here, whereas the stored point keeps L5 and L7.
TEST_F(SlopeRecordsTest, HeaderNamesTheLinesOfADesignSlopeOnly)
{
    const struct
    {
        long lMethodId;
        bool bManualSlope;
        bool bCheck;
        const char* pszLines; // hinge and second line, "<none>" each when left out
        const char* pszTaskType;
    } aCases[] = {{2, false, false, "L5 L7", "Stake Slope"},
                  {2, true, false, "<none> <none>", "Stake Slope"},
                  {504, false, true, "<none> <none>", "Check Slope"},
                  {502, false, true, "L5 L7", "Check Slope"}};
    // Must stay ahead of the loop, which gives the model a job record; after that, this call would
    // no longer test the missing one.
    EXPECT_FALSE(Measured(2)->StoreApplSettings()) << "no job record";
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethodId << " manual " << oCase.bManualSlope);
        // Set to agree with the method in each case: on for 502 and 504, off for 2. The expected
        // task type follows the same split.
        Container()->SetCheckSetoutActive(oCase.bCheck);
        CV::SetoutModelC* poModel = Measured(oCase.lMethodId);
        // A new record per case, so lines written for a design slope cannot show up in a manual
        // case.
        const ODM::DbObjectC oJobRecord = NewJobRecord();
        poModel->SetJobRecord(oJobRecord);
        poModel->SetBool(CV::MVI_SlpMan, oCase.bManualSlope);
        ASSERT_TRUE(poModel->StoreApplSettings());
        CV::DbSlopeHeaderAccessorC oAccessor(m_poJob);
        oAccessor.Attach(oJobRecord);
        const ODM::DbGenericResultC oHeader = *oAccessor.GetResult();
        EXPECT_EQ(oCase.pszLines, Text(oHeader, "_HingeName") + " " + Text(oHeader, "_2ndLineName"));
        EXPECT_EQ("Batter A", Text(oHeader, "_SlopeTask"));
        EXPECT_EQ(oCase.pszTaskType, Text(oHeader, "_TaskType"));
        EXPECT_EQ("Layer", Text(oHeader, "_LayerName"));
    }
}
} // namespace
