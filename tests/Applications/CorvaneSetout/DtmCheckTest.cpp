// The DTM check on a surface that falls 1 in 10 to the south: the DTM's height, fall and
// the point's height above it, the keyed-in height, the task's constant vertical shift,
// the outside message once per stretch, and the stored point with its cut or fill word.
#include "../CorvaneRoad/JobFixture.h"

#include "CV_DTMHeaderAccessor.h"
#include "CV_DTMSetoutMethod.h"
#include "CV_Crosssection.h"
#include "KRT/DtmC.h"
#include "ODM/DbFaultC.h"

#include <numbers>

using namespace RoadTest;

namespace
{
constexpr double TOL = 1e-9;

class DtmCheckTest : public JobFixture
{
protected:
    std::vector<long> StepMethodIds() const override { return {1, 3, 7, 503}; }

    void SetUp() override
    {
        JobFixture::SetUp();
        // Height 100 + 0.1 * northing over eastings 0 to 100, northings -10 to 10.
        GMP::RefCountPtrC<KRT::DtmC> spDtm(new KRT::DtmC());
        spDtm->SetName("Ground");
        // The two triangles share the diagonal from (0, -10) to (100, 10) and lie in one plane, so
        // a point gets the same height and fall whichever triangle holds it. At northing 2 that is
        // 100 + 0.1 * 2 = 100.2.
        spDtm->AddTriangle(GMP::Point3DC(0.0, -10.0, 99.0), GMP::Point3DC(100.0, -10.0, 99.0), GMP::Point3DC(100.0, 10.0, 101.0));
        spDtm->AddTriangle(GMP::Point3DC(0.0, -10.0, 99.0), GMP::Point3DC(100.0, 10.0, 101.0), GMP::Point3DC(0.0, 10.0, 101.0));
        ObjectWizard()->GetData()->m_oDtmCollection.AddItem(spDtm);
        ObjectWizard()->SetTaskName(StringC(L"Formation"));
        Container()->SetCheckSetoutActive(true);
        m_poCheck = new CV::CheckDTMSetoutMethodC();
        // The fixture keeps the raw pointer only to call the method directly and never deletes it
        // itself.
        m_poConfig->m_oMethods.AddSetoutMethod(m_poCheck);
        // The method must already be in the collection here, because it is looked up by its number
        // and not by the pointer.
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(507));
        EXPECT_TRUE(m_poCheck->Activate());
        SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, 0.0);
    }

    void TearDown() override
    {
        // The fault is armed through a static call and not through the fixture, so it is cleared
        // here, even after a failed assertion, to keep it out of the next test.
        ODM::DbFaultC::Clear();
        JobFixture::TearDown();
    }

    void Measure(double dEasting, double dNorthing, double dHeight)
    {
        FeedPosition(GMP::Point3DC(dEasting, dNorthing, dHeight), false);
    }
    static double Double(int nId) { return SetoutModel()->GetDouble(nId).GetDbl(); }
    static bool IsValid(int nId) { return SetoutModel()->GetDouble(nId).IsValid(); }

    CV::CheckDTMSetoutMethodC* m_poCheck = nullptr;
};

TEST_F(DtmCheckTest, HeightFallAndDifferences)
{
    struct CaseS
    {
        // With a keyed-in height the design height becomes 101.0 while the DTM height stays at the
        // surface's own 100.2, which is why the two are expected separately.
        bool bKeyed;
        bool bShift;
        double dNorthing;
        double dDtm;    // item 22
        double dDesign; // item 94
    };
    // The shift of 0.3 moves both heights: 100 + 0.1 * 2 + 0.3 = 100.5 at northing 2, and 100 -
    // 0.5 + 0.3 = 99.8 at northing -5.
    const CaseS aCases[] = {{false, false, 2.0, 100.2, 100.2},
                            {true, false, 2.0, 100.2, 101.0},
                            // The task's shift at its beginning, whatever the chainage.
                            {false, true, 2.0, 100.5, 100.5},
                            {false, true, -5.0, 99.8, 99.8}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.bKeyed << " " << oCase.bShift << " " << oCase.dNorthing);
        // Both switches are set in every round, also to false, so that no case inherits the
        // keyed-in height or the shift of the one before.
        SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, oCase.bKeyed);
        SetoutModel()->SetDouble(CV::MVI_DefHgtUsr, 101.0);
        ObjectWizard()->SetApplyShiftVert(oCase.bShift);
        ObjectWizard()->SetShiftBeginVert(0.3);
        SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, 0.1);
        // The last case measures at easting 80, where the diagonal runs at northing 6, so the
        // point falls in the first triangle. The others, at easting 20 and northing 2, lie above
        // the diagonal's northing of -6 and use the second.
        Measure(oCase.bShift && oCase.dNorthing < 0.0 ? 80.0 : 20.0, oCase.dNorthing, 100.5);
        EXPECT_NEAR(oCase.dDtm, Double(CV::MVI_ActHgtDtm), TOL);
        EXPECT_NEAR(oCase.dDesign, Double(CV::MVI_DesHgt), TOL);
        // The defined vertical offset of 0.1 is taken off the measured height before the
        // comparison: 100.5 - 0.1 - 100.2 = 0.2 in the first case, and -0.6 against the keyed-in
        // 101.0.
        EXPECT_NEAR(100.5 - 0.1 - oCase.dDesign, Double(CV::MVI_ActVosPntDtm), TOL);
        // The stake difference is the way still to go, so it has the opposite sign of the point's
        // height above the design.
        EXPECT_NEAR(-Double(CV::MVI_ActVosPntDtm), Double(CV::MVI_DelVosPntStk), TOL);
        // The design position is the measured one; a DTM check compares heights straight below the
        // point.
        EXPECT_NEAR(oCase.dNorthing, Double(CV::MVI_DesNor), TOL);
        // The surface falls to the south.
        EXPECT_NEAR(1.5 * std::numbers::pi, Double(CV::MVI_ActDirFlwDtm), 1e-9);
        // Only the validity of the ratio is checked, so this test does not fix how the fall of 1
        // in 10 is expressed.
        EXPECT_TRUE(IsValid(CV::MVI_ActRatFlwDtm));
    }
    // No defined point and no plot.
    SetoutModel()->SetDouble(CV::MVI_DefEst, 3.0);
    // The 3.0 written just before is a marker: the call has to succeed with 0 and still leave the
    // defined easting alone.
    EXPECT_EQ(0, m_poCheck->OnChainageChanged(true));
    EXPECT_NEAR(3.0, Double(CV::MVI_DefEst), TOL);
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection = SetoutModel()->GetSelectedCrossSection();
    // Having no section at all is as good as having one without additional edges, and the null
    // test must come first.
    EXPECT_TRUE(!spSection || spSection->GetAdditionalEdgeCount() == 0);
}

TEST_F(DtmCheckTest, OutsideTheDtmToldOncePerStretch)
{
    // The surface ends at easting 100, so both points are outside; only the first of them may
    // raise a box.
    Measure(120.0, 0.0, 100.0);
    Measure(130.0, 0.0, 100.0);
    // This has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6606, m_vecBoxes.front().lNumber);
    EXPECT_FALSE(IsValid(CV::MVI_ActVosPntDtm));
    // A point back on the surface ends the stretch, so the next one outside is told again and the
    // count rises to two.
    Measure(50.0, 0.0, 100.0);
    Measure(130.0, 0.0, 100.0);
    EXPECT_EQ(2u, m_vecBoxes.size());
}

TEST_F(DtmCheckTest, StoredPointWithItsCutOrFillWord)
{
    CV::SetoutModelC* poModel = SetoutModel();
    ODM::DbDatabaseC& oJob = CreateJob(L"Meas");
    struct CaseS
    {
        double dDifference; // undefined: none
        const char* pszCutFill;
    };
    const double U = GMP::UNDEFINED_DOUBLE;
    const CaseS aCases[] = {{0.0, "Fill"}, {-0.001, "Cut"}, {0.3, "Fill"}, {U, "<none>"}};
    int nPoint = 0;
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dDifference);
        ODM::DbPointS oPoint;
        // Each case stores a point of its own, D1 to D4, so that the record found afterwards
        // cannot be one from an earlier case.
        oPoint.m_strId = L"D" + std::to_wstring(++nPoint);
        const ODM::DbObjectC oStored = oJob.StorePoint(oPoint);
        // The undefined number serves only as a mark in the table; the model is given an empty
        // value in its place.
        poModel->SetDouble(CV::MVI_ActVosPntDtm, oCase.dDifference == U ? KRT::ValueC() : KRT::ValueC(oCase.dDifference));
        poModel->SetDouble(CV::MVI_ActHgtDtm, 100.2);
        // The model holds the direction counterclockwise from east, so -0.5 pi is south. The
        // record holds it clockwise from north, where south is pi.
        poModel->SetDouble(CV::MVI_ActDirFlwDtm, -0.5 * std::numbers::pi);
        ASSERT_TRUE(poModel->StorePointResults(oStored));
        const ODM::DbGenericResultC oRecord = oJob.FindRecord(oStored, "CVDTMPoints");
        ASSERT_FALSE(oRecord.IsNull());
        EXPECT_EQ(oCase.pszCutFill, Text(oRecord, "_CutFill"));
        EXPECT_EQ(100.2, Number(oRecord, "_DTMHeight"));
        EXPECT_EQ("Ground", Text(oRecord, "_DTMName"));
        // A bearing, like every direction of the job.
        EXPECT_NEAR(std::numbers::pi, Number(oRecord, "_FlowDirection").value_or(0.0), 1e-9);
        EXPECT_EQ(0.0, Number(oRecord, "_StakeHeightDiff"));
        // The ratio is never set in this test, and an item without a valid value must leave its
        // field out instead of storing a zero.
        EXPECT_FALSE(Has(oRecord, "_FlowRatio"));
        // None of the road's common results.
        EXPECT_FALSE(Has(oRecord, "_OffsetCLine"));
        EXPECT_FALSE(Has(oRecord, "_CurrentChainage"));
    }
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"F";
    const ODM::DbObjectC oFailed = oJob.StorePoint(oPoint);
    poModel->SetUse2ndDtm(true);
    // The fault is armed only after the point itself is stored, so the commit that fails is the
    // one for the results. The call must then answer false and leave no DTM record behind.
    ODM::DbFaultC::FailAt("Commit", 1);
    UTL::ClearAssertionReports();
    EXPECT_FALSE(poModel->StorePointResults(oFailed));
    EXPECT_TRUE(oJob.FindRecord(oFailed, "CVDTMPoints").IsNull());
    // An empty handle names no stored point, so there is nothing to attach the results to and the
    // call has to refuse.
    EXPECT_FALSE(poModel->StorePointResults(ODM::DbObjectC()));
}

TEST_F(DtmCheckTest, HeaderNamesTheDtmJobAndTheTask)
{
    ODM::DbDatabaseC& oJob = CreateJob(L"Meas");
    const ODM::DbObjectC oApplication =
        oJob.CreateApplication(ODM::DbApplicationC(L"ApplCorvane", 1, ODM::DbApplicationC::AT_Corvane));
    const ODM::DbObjectC oJobRecord = oJob.CreateRecord(oApplication, "CVJob").GetHandle();
    // The model must know the job record before the settings are stored, since the header is read
    // back from that same record below.
    SetoutModel()->SetJobRecord(oJobRecord);
    ASSERT_TRUE(SetoutModel()->StoreApplSettings());
    CV::DbDTMHeaderAccessorC oAccessor(&oJob);
    oAccessor.Attach(oJobRecord);
    const ODM::DbGenericResultC oHeader = *oAccessor.GetResult();
    EXPECT_EQ("Check DTM", Text(oHeader, "_TaskType"));
    EXPECT_EQ("Formation", Text(oHeader, "_DTMTask"));
    EXPECT_TRUE(Has(oHeader, "_DTMJobName"));
    // The layer name field of this header carries the name of the DTM, as set in SetUp.
    EXPECT_EQ("Ground", Text(oHeader, "_LayerName"));
}
} // namespace
