// The result records of a stored point: the fields every road method shares, the header
// of the task, the second-DTM and second-line records, and the stringline model's store.
#include "RecordsFixture.h"

#include "ABL/ReportDbError.h"

#include "CV_2ndDTMPointsAccessor.h"
#include "CV_2ndLinePointsAccessor.h"
#include "CV_HeaderAccessor.h"
#include "CV_PointsAccessor.h"
#include "CV_SlopeModel.h"
#include "CV_StringlineHeaderAccessor.h"
#include "CV_StringlinePointsAccessor.h"
#include "MAT/Angle.h"
#include "ODM/DbGenericResultC.h"

#include <numbers>
#include <optional>
#include <set>
#include <string>

using namespace RoadTest;

namespace
{
// The manual slope method works on the slope model.
class SlopeStepMethodC : public StepMethodC
{
public:
    // The model is set while the method is being built, so a test that switches to method 4 finds
    // a slope model at once, with no further step.
    SlopeStepMethodC() : StepMethodC(4) { SetModel(new CV::SlopeModelC()); }
};

// Tests put values into the current setout model, let it fill or store a record, and read the
// fields back by key. FilledPoint serves the checks on single fields in memory, while the Store
// tests go through m_poJob and m_oPoint and look the record up again. Has tells an absent field
// from one that holds zero.
class SetoutRecordsTest : public RecordsFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below work on m_poConfig, and the job is
        // opened last, once the extra methods are registered.
        JobFixture::SetUp();
        // Methods 501 and 508, and 4 below, are selected later with UseMethod. A test that needs
        // another number not yet in the configuration has to add it here.
        for (const long lId : {501L, 508L})
        {
            m_poConfig->m_oMethods.AddSetoutMethod(new StepMethodC(lId));
        }
        m_poConfig->m_oMethods.AddSetoutMethod(new SlopeStepMethodC());
        OpenMeasurementJob(L"S1");
    }

    // A record kept in memory, so that what a fill leaves out stays absent.
    static ODM::DbGenericResultC Transient(const char* pszTable)
    {
        // The null first argument means the record is tied to no job, so nothing has to be removed
        // after a test.
        return ODM::DbGenericResultC::Create(nullptr, pszTable);
    }

    // Each call fills a new record, so no field is carried over from an earlier fill and a loop
    // can change one model value per pass. A failed fill is noted by EXPECT_TRUE but the record is
    // still returned, so the checks after it may fail too.
    static ODM::DbGenericResultC FilledPoint()
    {
        CV::DbPointsAccessorC oAccessor;
        oAccessor.Attach(Transient("CVPoints"));
        EXPECT_TRUE(SetoutModel()->FillPointRecord(oAccessor));
        return *oAccessor.GetResult();
    }

    // A measured point 3 m east, 4 m north and 0.5 m above the defined point.
    static void PlacePoints(std::optional<double> oDefinedHeight)
    {
        // With the defined height 50.0 the differences are 3, 4 and 0.5, which makes the plan
        // distance sqrt(9 + 16) = 5 a round number.
        CV::SetoutModelC* poModel = SetoutModel();
        poModel->SetDouble(CV::MVI_DefEst, 1000.0);
        poModel->SetDouble(CV::MVI_DefNor, 2000.0);
        // A missing height is written as an empty value instead of being skipped. Otherwise a
        // second call would leave the height of the first one in the model, and the test for
        // absent height fields would not test anything.
        poModel->SetDouble(CV::MVI_DefHgt, oDefinedHeight ? KRT::ValueC(*oDefinedHeight) : KRT::ValueC());
        poModel->SetDouble(CV::MVI_ActEst, 1003.0);
        poModel->SetDouble(CV::MVI_ActNor, 2004.0);
        poModel->SetDouble(CV::MVI_ActHgt, 50.5);
    }

    // A layer of a centreline (1) and a stringline 3 m right of it (2), the second the
    // task's reference line.
    void UseReferenceLine()
    {
        // The order matters: the layer goes into the collection, is selected by its index 0, and
        // then its line is selected. A failing ASSERT ends only this helper and not the test that
        // called it.
        auto spLayer = MakeLayer({MakeLine(1, 0.0, 200.0, 50.0), MakeLine(2, 3.0, 200.0, 50.2)}, 1);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
        // The line is picked by its identity 2, not by its position in the layer. Tests that read
        // the reference line's name back expect L2 for it.
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(2, CV::ElementIdentityC::SD_RoadJob),
                                                    CV::ObjectWizardModelC::LINE_Mid));
    }
};
} // namespace

// The type is written as its low eight bits: 0x103 is 259, and 259 & 0xFF gives 3. Types 0, 1000
// and 1001 write neither field, types 1 and 11 write the type without a radius, and 2 and 0x103
// write both.
TEST_F(SetoutRecordsTest, CentrelineElementTypeAndRadius)
{
    const struct
    {
        long lType;
        bool bType;
        bool bRadius;
    } aCases[] = {{0, false, false}, {1000, false, false}, {1001, false, false}, {1, true, false},
                  {11, true, false}, {2, true, true},      {0x103, true, true}};
    // The radius is in the model for all cases, so where the record has none it is the element
    // type that kept it out, not a missing value.
    SetoutModel()->SetDouble(CV::MVI_ActRadCtl, 250.0);
    for (const auto& oCase : aCases)
    {
        SetoutModel()->SetLong(CV::MVI_ActTypCtl, oCase.lType);
        const ODM::DbGenericResultC oRecord = FilledPoint();
        EXPECT_EQ(oCase.bType, Has(oRecord, "_CLineType")) << oCase.lType;
        EXPECT_EQ(oCase.bRadius, Has(oRecord, "_CLineRadius")) << oCase.lType;
        // Number is dereferenced only when the field is expected, since an absent field gives an
        // empty optional.
        if (oCase.bType)
        {
            EXPECT_EQ(oCase.lType & 0xFF, *Number(oRecord, "_CLineType")) << "its low eight bits";
        }
    }
}

TEST_F(SetoutRecordsTest, CutOrFillByTheSignOfTheHeightToGo)
{
    const struct
    {
        std::optional<double> oCutFill;
        const char* pszText;
    } aCases[] = {{0.0, "Fill"}, {0.25, "Fill"}, {-0.001, "Cut"}, {std::nullopt, "<none>"}};
    for (const auto& oCase : aCases)
    {
        // The last case needs the explicit empty value: the model keeps what the pass before it
        // set, and -0.001 would give Cut again.
        SetoutModel()->SetDouble(CV::MVI_BulCutFil, oCase.oCutFill ? KRT::ValueC(*oCase.oCutFill) : KRT::ValueC());
        EXPECT_EQ(oCase.pszText, Text(FilledPoint(), "_CutFill"));
    }
}

TEST_F(SetoutRecordsTest, StakeDifferencesBetweenMeasuredAndDefinedPoint)
{
    // The measured point minus the defined one gives the signs: 1003 - 1000 = 3 east, 2004 - 2000
    // = 4 north and 50.5 - 50.0 = 0.5 up.
    PlacePoints(50.0);
    ODM::DbGenericResultC oRecord = FilledPoint();
    EXPECT_DOUBLE_EQ(3.0, *Number(oRecord, "_StakeDiffEast"));
    EXPECT_DOUBLE_EQ(4.0, *Number(oRecord, "_StakeDiffNorth"));
    EXPECT_DOUBLE_EQ(5.0, *Number(oRecord, "_StakeDiff2D"));
    EXPECT_DOUBLE_EQ(0.5, *Number(oRecord, "_StakeDiff1D"));
    EXPECT_DOUBLE_EQ(0.5, *Number(oRecord, "_StakeDiffHeight"));
    // The slope distance takes in all three differences: 9 + 16 + 0.25 = 25.25 under the root.
    EXPECT_DOUBLE_EQ(std::sqrt(25.25), *Number(oRecord, "_StakeDiff3D"));
    EXPECT_DOUBLE_EQ(50.0, *Number(oRecord, "_DesPtOrtHeight"));
    // Without a defined height only the plan differences are known.
    PlacePoints(std::nullopt);
    // The record is filled anew, because the earlier one still holds the height fields that must
    // now be absent.
    oRecord = FilledPoint();
    EXPECT_DOUBLE_EQ(5.0, *Number(oRecord, "_StakeDiff2D"));
    for (const char* pszKey : {"_StakeDiff1D", "_StakeDiffHeight", "_StakeDiff3D", "_DesPtOrtHeight"})
    {
        EXPECT_FALSE(Has(oRecord, pszKey)) << pszKey;
    }
}

// Angles in the model count from east and those in the record from north, so a tangent of pi/6 is
// written as pi/2 - pi/6 = pi/3. Chainages and the offset difference go over unchanged, the latter
// with its sign.
TEST_F(SetoutRecordsTest, ChainagesScaleAndTangentAsABearing)
{
    CV::SetoutModelC* poModel = SetoutModel();
    // The two chainages lie 1.5 apart, yet the fill does not work out a difference from them.
    // _DeltaChainage comes from an item of its own, which this test leaves unset, and so the field
    // stays absent.
    poModel->SetChainage(CV::MVI_DefSta, KRT::ChainageC(120.0));
    poModel->SetChainage(CV::MVI_ActSta, KRT::ChainageC(121.5));
    poModel->SetDouble(CV::MVI_ActTngCtl, std::numbers::pi / 6.0);
    poModel->SetDouble(CV::MVI_DelHosPntStk, -0.04);
    const ODM::DbGenericResultC oRecord = FilledPoint();
    EXPECT_DOUBLE_EQ(120.0, *Number(oRecord, "_DefinedChainage"));
    EXPECT_DOUBLE_EQ(121.5, *Number(oRecord, "_CurrentChainage"));
    EXPECT_DOUBLE_EQ(-0.04, *Number(oRecord, "_DeltaOffset"));
    EXPECT_DOUBLE_EQ(1.0, *Number(oRecord, "_RoadScaleFactor")) << "no scale factor applied";
    // 30 degrees from east is the bearing 60 degrees.
    EXPECT_NEAR(std::numbers::pi / 3.0, *Number(oRecord, "_CLineTangent"), 1e-12);
    EXPECT_FALSE(Has(oRecord, "_DeltaChainage")) << "an invalid item writes nothing";
}

// All cases get the same slope distance and angles, so what differs between the records comes from
// the method and the skew flag. Methods 3 and 507 write no offset direction even with the flag on.
// Method 1 has it off and writes 0, and the angles appear just where the value is 1.
TEST_F(SetoutRecordsTest, RowsThatDependOnTheMethod)
{
    CV::SetoutModelC* poModel = nullptr;
    const struct
    {
        long lMethod;
        bool bSkewed;
        bool bSlopeDistance;
        std::optional<double> oOffDirMethod;
        bool bAngles;
    } aCases[] = {{3, true, true, std::nullopt, false}, {7, true, false, 1.0, true}, {4, true, true, 1.0, true},
                  {1, false, false, 0.0, false},        {501, true, false, 1.0, true}, {507, true, false, std::nullopt, false}};
    for (const auto& oCase : aCases)
    {
        UseMethod(oCase.lMethod);
        // The model is fetched again after each switch, since a method can bring its own model, as
        // method 4 does, and the pointer from the previous pass may belong to another method.
        poModel = SetoutModel();
        poModel->SetDouble(CV::MVI_ActSquSlopeDist, 12.5);
        poModel->SetDouble(CV::MVI_DefOffAngToCtl, 1.2);
        poModel->SetDouble(CV::MVI_ActOffAngToCtl, 1.1);
        poModel->SetBool(CV::MVI_ApplyDefOff, true);
        // The offset itself is applied in all cases; only the use of its angle varies.
        poModel->SetBool(CV::MVI_ApplyDefOffAng, oCase.bSkewed);
        // The stringline models hold no slope distance.
        UTL::ClearAssertionReports();
        // The reports were cleared after the setters and before this call, so the check below sees
        // only what the fill itself raises.
        const ODM::DbGenericResultC oRecord = FilledPoint();
        EXPECT_TRUE(UTL::GetAssertionReports().empty()) << oCase.lMethod;
        EXPECT_EQ(oCase.bSlopeDistance, Has(oRecord, "_SquSlopeDist")) << oCase.lMethod;
        // Both sides are optionals, so a written 0 for method 1 is told apart from no field at all
        // for methods 3 and 507.
        EXPECT_EQ(oCase.oOffDirMethod, Number(oRecord, "_OffDirMethod")) << oCase.lMethod;
        EXPECT_EQ(oCase.bAngles, Has(oRecord, "_DefAngleToAlgn")) << oCase.lMethod;
        EXPECT_EQ(oCase.bAngles, Has(oRecord, "_ActAngleToAlgn")) << oCase.lMethod;
    }
}

// The header takes its names from three places: the tunnel job from the configuration, the layer
// from the selected layer, and the task type from the model. Jobs that are not in use leave their
// fields out.
TEST_F(SetoutRecordsTest, HeaderNamesTheJobsTheLayerAndTheTask)
{
    m_poConfig->m_oJobConfig.SetJobName(StringC(L"Tunnel A"));
    UseReferenceLine();
    for (const long lMethod : {1L, 507L})
    {
        UseMethod(lMethod);
        CV::DbHeaderAccessorC oAccessor;
        oAccessor.Attach(Transient("CVHeader"));
        EXPECT_TRUE(SetoutModel()->FillHeaderRecord(oAccessor));
        const ODM::DbGenericResultC oRecord = *oAccessor.GetResult();
        EXPECT_EQ("Tunnel A", Text(oRecord, "_TunnelJobName"));
        EXPECT_EQ("Stake Stringline", Text(oRecord, "_TaskType")) << "the model names its method";
        EXPECT_EQ("<none>", Text(oRecord, "_DTM_JobName")) << "no DTM job is used";
        EXPECT_EQ("<none>", Text(oRecord, "_CtrlJobName")) << "no data job is used";
        // The DTM check names its DTM, and with none nothing, never the layer.
        EXPECT_EQ(lMethod == 507 ? "<none>" : "Layer", Text(oRecord, "_LayerName")) << lMethod;
    }
    // A configuration of an application without a job name field is reported.
    ASSERT_TRUE(Container()->AddConfig(new CorvaneTest::FakeConfigC(15000)));
    ASSERT_TRUE(Container()->SetActiveConfig(TEST_APPL_TYPE));
    UseMethod(1);
    // Cleared after the method is selected, so that the count of one below belongs to the fill
    // alone.
    UTL::ClearAssertionReports();
    CV::DbHeaderAccessorC oAccessor;
    oAccessor.Attach(Transient("CVHeader"));
    // A missing job name field does not make the fill fail: it returns true, and the gap shows up
    // only as one assertion.
    EXPECT_TRUE(SetoutModel()->FillHeaderRecord(oAccessor));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    // The configuration added above is taken out again by its type.
    Container()->DestroyConfig(15000);
}

TEST_F(SetoutRecordsTest, SecondDtmAndSecondLineRecords)
{
    // The two stores treat a null point differently. The second DTM's store succeeds without doing
    // anything while it is switched off and refuses the null point once it is on; the second line
    // has no such switch and refuses it either way.
    CV::SetoutModelC* poModel = SetoutModel();
    // Off, the second DTM needs no point at all.
    EXPECT_TRUE(poModel->Store2ndDtmResults(ODM::DbObjectC()));
    EXPECT_TRUE(m_poJob->FindRecord(m_oPoint, "CV2ndDTMPoints").IsNull());
    EXPECT_FALSE(poModel->Store2ndLineResults(ODM::DbObjectC()));
    poModel->SetUse2ndDtm(true);
    EXPECT_FALSE(poModel->Store2ndDtmResults(ODM::DbObjectC()));
    poModel->SetDouble(CV::MVI_ActHgt2ndDtm, 48.25);
    poModel->SetDouble(CV::MVI_ActVosPnt2ndDtm, 1.75);
    // The flow direction counts from east like the tangent, so 0 becomes the bearing pi/2.
    poModel->SetDouble(CV::MVI_ActDirFlw2ndDtm, 0.0);
    poModel->SetDouble(CV::MVI_ActRatFlw2ndDtm, 0.02);
    poModel->SetDouble(CV::MVI_ActHos2ndLin, -2.5);
    poModel->SetChainage(CV::MVI_ActSta2ndLin, KRT::ChainageC(33.0));
    ASSERT_TRUE(poModel->Store2ndDtmResults(m_oPoint));
    ASSERT_TRUE(poModel->Store2ndLineResults(m_oPoint));
    // New accessors on the job read what was really stored, not what the model still holds.
    CV::Db2ndDTMPointsAccessorC oDtm(m_poJob);
    oDtm.Attach(m_oPoint);
    EXPECT_DOUBLE_EQ(48.25, oDtm.Get2nd_DTM_Height());
    EXPECT_DOUBLE_EQ(1.75, oDtm.Get2nd_DTM_H_Diff());
    EXPECT_NEAR(std::numbers::pi / 2.0, oDtm.Get2nd_DTM_FlDir(), 1e-12) << "an eastward flow is the bearing 90 degrees";
    EXPECT_DOUBLE_EQ(0.02, oDtm.Get2nd_DTM_FlRat());
    CV::Db2ndLinePointsAccessorC oLine(m_poJob);
    oLine.Attach(m_oPoint);
    EXPECT_DOUBLE_EQ(-2.5, oLine.Get2nd_Lin_Act_Hos());
    EXPECT_DOUBLE_EQ(33.0, oLine.Get2nd_Lin_Act_Ch());
}

TEST_F(SetoutRecordsTest, ADatabaseErrorCommitsNothing)
{
    CV::SetoutModelC* poModel = SetoutModel();
    poModel->SetUse2ndDtm(true);
    poModel->SetDouble(CV::MVI_ActHgt2ndDtm, 48.25);
    // The count runs on across tests, so the checks compare it with this starting value. The two
    // failing stores below must raise it by exactly 2.
    const unsigned long ulReported = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("SetField");
    EXPECT_FALSE(poModel->Store2ndDtmResults(m_oPoint));
    // The fault is armed again before the second store, so each of the two stores meets a failure
    // of its own.
    ODM::DbFaultC::FailAt("SetField");
    EXPECT_FALSE(poModel->Store2ndLineResults(m_oPoint));
    EXPECT_TRUE(m_poJob->FindRecord(m_oPoint, "CV2ndDTMPoints").IsNull());
    EXPECT_TRUE(m_poJob->FindRecord(m_oPoint, "CV2ndLinPoints").IsNull());
    // Each failure is the surveyor's to know, not an assertion.
    EXPECT_EQ(ulReported + 2, ABL::GetDbErrorReportCount());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // A failure anywhere in a method's store leaves none of its four records: here the
    // commit of the second line's record inside the store fails. The refusal is told by
    // its box once, as above, and is no assertion either.
    UseReferenceLine();
    PlacePoints(50.0);
    // The first, second and third commit fail in turn. The second DTM is still on from the top of
    // the test, so all three tables checked below would get a record if the store went through,
    // and a commit that succeeded before the failing one has to be undone as well.
    for (unsigned nCommit = 1; nCommit <= 3; ++nCommit)
    {
        ODM::DbFaultC::FailAt("Commit", nCommit);
        UTL::ClearAssertionReports();
        // Taken anew in each pass, so each refused store must show exactly one box, whichever
        // commit failed.
        const unsigned long ulBefore = ABL::GetDbErrorReportCount();
        EXPECT_FALSE(poModel->StorePointResults(m_oPoint)) << nCommit;
        EXPECT_EQ(ulBefore + 1, ABL::GetDbErrorReportCount()) << nCommit;
        EXPECT_EQ(0u, UTL::GetAssertionCount()) << nCommit;
        for (const char* pszTable : {"CVStringlinePoints", "CV2ndDTMPoints", "CV2ndLinPoints"})
        {
            EXPECT_TRUE(m_poJob->FindRecord(m_oPoint, pszTable).IsNull()) << pszTable << " " << nCommit;
        }
    }
}

TEST_F(SetoutRecordsTest, StringlinePointStoredWithItsRecords)
{
    UseReferenceLine();
    CV::SetoutModelC* poModel = SetoutModel();
    // A null point is refused even with a reference line selected.
    EXPECT_FALSE(poModel->StorePointResults(ODM::DbObjectC()));
    PlacePoints(50.0);
    poModel->SetDouble(CV::MVI_StlActVosPntRef, 0.3);
    // The point lies 0.3 above the stringline, so the height to go is -0.3, and its sign makes the
    // text Cut.
    poModel->SetDouble(CV::MVI_BulCutFil, -0.3);
    ASSERT_TRUE(poModel->StorePointResults(m_oPoint));
    CV::DbStringlinePointsAccessorC oAccessor(m_poJob);
    oAccessor.Attach(m_oPoint);
    EXPECT_DOUBLE_EQ(0.3, oAccessor.GetHDiffStrline());
    EXPECT_EQ(std::wstring(L"L2"), oAccessor.GetStrlineName());
    EXPECT_STREQ("Cut", oAccessor.GetCutFill());
    EXPECT_DOUBLE_EQ(5.0, oAccessor.GetStakeDiff2D());
    // No offset from the stringline: that field is left out, the others are there.
    const ODM::DbGenericResultC oRecord = m_poJob->FindRecord(m_oPoint, "CVStringlinePoints");
    ASSERT_FALSE(oRecord.IsNull());
    EXPECT_FALSE(Has(oRecord, "_OffsetStrline"));
    EXPECT_TRUE(Has(oRecord, "_DesignPtEasting"));
    EXPECT_FALSE(m_poJob->FindRecord(m_oPoint, "CV2ndLinPoints").IsNull()) << "the second line's record is always made";
    // The second DTM was not switched on in this test, so its store succeeded without making a
    // record.
    EXPECT_TRUE(m_poJob->FindRecord(m_oPoint, "CV2ndDTMPoints").IsNull());
}

// The header is stored at the job record, so StoreApplSettings refuses until SetJobRecord has been
// called. The name written is that of the reference line, L2, unless the task was started on a
// line of a job, whose name then wins.
TEST_F(SetoutRecordsTest, TaskHeaderOfTheStringlineModel)
{
    UseReferenceLine();
    CV::SetoutModelC* poModel = SetoutModel();
    EXPECT_FALSE(poModel->StoreApplSettings()) << "no job record";
    const ODM::DbObjectC oApplication =
        m_poJob->CreateApplication(ODM::DbApplicationC(L"ApplCorvane", 1, ODM::DbApplicationC::AT_Corvane));
    const ODM::DbObjectC oJobRecord = m_poJob->CreateRecord(oApplication, "CVJob").GetHandle();
    poModel->SetJobRecord(oJobRecord);
    ASSERT_TRUE(poModel->StoreApplSettings());
    CV::DbStringlineHeaderAccessorC oHeader(m_poJob);
    oHeader.Attach(oJobRecord);
    EXPECT_EQ(std::wstring(L"L2"), oHeader.GetStringlineName());
    EXPECT_STREQ("Stake Stringline", oHeader.GetTaskType());
    EXPECT_EQ(std::wstring(L"Layer"), oHeader.GetLayerName());
    // Started on a line of a job, the task is named after that line, whatever the
    // reference line is; in the check application an individual task is a check.
    ODM::DbFeatureC oFeature;
    oFeature.SetName(StringC(L"Kerb west"));
    oFeature.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{0.0, 0.0, 1.0}, {10.0, 0.0, 1.0}});
    const ODM::DbObjectC oLine = m_poJob->InsertFeature(oFeature);
    // The line is handed over by its id together with its job, and before the method is selected,
    // so the task finds the preselection in place.
    ABL::SystemStateC::Instance()->SetPreselectedTask('S', {{oLine.GetId(), m_poJob}});
    UseMethod(508);
    Container()->SetCheckSetoutActive(true);
    poModel = SetoutModel();
    // The model was fetched again after the switch to method 508, so it has to be given the job
    // record too before it can store.
    poModel->SetJobRecord(oJobRecord);
    ASSERT_TRUE(poModel->StoreApplSettings());
    CV::DbStringlineHeaderAccessorC oAgain(m_poJob);
    oAgain.Attach(oJobRecord);
    EXPECT_EQ(std::wstring(L"Kerb west"), oAgain.GetStringlineName());
    EXPECT_STREQ("Check Stringline", oAgain.GetTaskType());
}
