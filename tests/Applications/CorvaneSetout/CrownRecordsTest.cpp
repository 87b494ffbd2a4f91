// What a stored point of the crown methods keeps: its crown fields when valid,
// the names when not empty, the shared fields, nothing after a failed second-DTM store,
// and the task header with the task type of the application.
#include "RecordsFixture.h"

#include "CV_CrownHeaderAccessor.h"
#include "CV_CrownPointsAccessor.h"
#include "CV_CrownSetoutMethod.h"

using namespace RoadTest;

namespace
{
// Tests drive the crown method's model without feeding positions: values are set by hand, a store
// is called and the record is read back by field name. SetUp provides the layer, the line ids in
// the shared task data, an active method and a measurement job. A test then varies those inputs to
// see which fields appear.
class CrownRecordsTest : public RecordsFixture
{
protected:
    void SetUp() override
    {
        // Names JobFixture directly, so a SetUp in RecordsFixture is not run; the layer, methods
        // and job are built below instead.
        JobFixture::SetUp();
        // Ids 3, 4 and 6 are the ones SetLines uses for the left, right and middle crown lines.
        // Their names are expected in the records as L3, L4 and L6.
        auto spLayer = MakeLayer({MakeLine(1, 0.0, 100.0, 100.0), MakeLine(3, -4.0, 100.0, 99.9),
                                  MakeLine(4, 5.0, 100.0, 99.85), MakeLine(6, 0.0, 100.0, 100.1)},
                                 1);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        SetLines(3, 4);
        // Set anew for each test, as the first test empties the name and the header test expects
        // to read Deck.
        TaskData().m_strTaskName = StringC(L"Deck");
        m_poConfig->m_oMethods.AddSetoutMethod(new CV::StakeCrownSetoutMethodC());
        m_poConfig->m_oMethods.AddSetoutMethod(new CV::CheckCrownSetoutMethodC());
        // Id 5 is the stake method. The check method is registered beside it but not made active
        // here.
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(5));
        OpenMeasurementJob();
    }

    // Id 0 means no line. The middle line follows the left one: SetLines(3, 4) gives 3, 4 and 6,
    // while SetLines(0, 0) gives 0 for all three.
    static void SetLines(std::uint32_t ulLeft, std::uint32_t ulRight)
    {
        TaskData().m_aoLines[CV::ObjectWizardModelC::LINE_LftCrown] = CV::ElementIdentityC(ulLeft, CV::ElementIdentityC::SD_RoadJob);
        TaskData().m_aoLines[CV::ObjectWizardModelC::LINE_RgtCrown] = CV::ElementIdentityC(ulRight, CV::ElementIdentityC::SD_RoadJob);
        TaskData().m_aoLines[CV::ObjectWizardModelC::LINE_MidCrown] =
            CV::ElementIdentityC(ulLeft == 0 ? 0 : 6, CV::ElementIdentityC::SD_RoadJob);
    }

    // Hides the base function of the same name and fixes the table. Call it again after a store,
    // as a result fetched earlier belongs to the earlier state.
    ODM::DbGenericResultC PointRecord() const { return RecordsFixture::PointRecord("CVCrownPoints"); }
};

// Three stores: the first point with nothing but names, a second point with sixteen numbers and no
// names, then that second point again with a text value.
TEST_F(CrownRecordsTest, PointFieldsWhenValidAndNamesWhenThere)
{
    CV::SetoutModelC* poModel = SetoutModel();
    const struct
    {
        int nItem;
        const char* pszField;
    } aFields[] = {{CV::MVI_ActRatXslCrn, "_ActXSlopeRatio"},    {CV::MVI_ActVosPntStlLft, "_HDiffLStrline"},
                   {CV::MVI_ActVosPntStlRht, "_HDiffRStrline"},   {CV::MVI_ActVosPntCrnStlMid, "_HDiffMStrline"},
                   {CV::MVI_ActVosPntCrn, "_HeightDiffCrown"},    {CV::MVI_ActVosPntXslLft, "_LXSlopeHDiff"},
                   {CV::MVI_ActRatXslCrnLft, "_LXSlopeRatio"},    {CV::MVI_ActWidXslLft, "_LXSlopeWidth"},
                   {CV::MVI_ActVosPntXslRht, "_RXSlopeHDiff"},    {CV::MVI_ActRatXslCrnRht, "_RXSlopeRatio"},
                   {CV::MVI_ActWidXslRht, "_RXSlopeWidth"},       {CV::MVI_ActHosPntStlLft, "_OffsetLStrline"},
                   {CV::MVI_ActHosPntStlRht, "_OffsetRStrline"},  {CV::MVI_ActHosPntCrnStlMid, "_OffsetMStrline"},
                   {CV::MVI_DelVosPntXslLft, "_DeltaHeightLeft"}, {CV::MVI_DelVosPntXslRht, "_DeltaHeightRght"}};
    // All values undefined: the names and the shared fields only.
    ASSERT_TRUE(poModel->StorePointResults(m_oPoint));
    ODM::DbGenericResultC oRecord = PointRecord();
    ASSERT_FALSE(oRecord.IsNull());
    // An undefined value must leave its field out, not write a zero that would later read as a
    // measurement.
    for (const auto& oField : aFields)
    {
        EXPECT_FALSE(Has(oRecord, oField.pszField)) << oField.pszField;
    }
    EXPECT_EQ("L3", Text(oRecord, "_LStrlineName"));
    EXPECT_EQ("L4", Text(oRecord, "_RStrlineName"));
    EXPECT_EQ("L6", Text(oRecord, "_MStrlineName"));
    EXPECT_FALSE(Has(oRecord, "_ActXSlope"));
    EXPECT_TRUE(Has(oRecord, "_RoadScaleFactor") || Has(oRecord, "_OffsetCLine"));

    // A fresh point keeps the first record, which has names, out of the checks that follow.
    m_oPoint = StorePoint(L"P2");
    for (size_t i = 0; i < std::size(aFields); ++i)
    {
        // Values run from 0.25 to 4.0 in steps a double holds exactly, so they can be compared
        // with EXPECT_EQ. They all differ, so two swapped fields would show.
        poModel->SetDouble(aFields[i].nItem, 0.25 * static_cast<double>(i + 1));
    }
    SetLines(0, 0);
    TaskData().m_strTaskName = StringC();
    ASSERT_TRUE(poModel->StorePointResults(m_oPoint));
    oRecord = PointRecord();
    for (size_t i = 0; i < std::size(aFields); ++i)
    {
        EXPECT_EQ(0.25 * static_cast<double>(i + 1), Number(oRecord, aFields[i].pszField)) << aFields[i].pszField;
    }
    // The text has its own check because the table above holds numbers. Storing the same point
    // again must make the new value readable.
    poModel->SetStr(CV::MVI_ActLirPntCrn, StringC(L"Right"));
    ASSERT_TRUE(poModel->StorePointResults(m_oPoint));
    oRecord = PointRecord();
    EXPECT_EQ("Right", Text(oRecord, "_ActXSlope"));
    for (const char* pszName : {"_LStrlineName", "_RStrlineName", "_MStrlineName"})
    {
        EXPECT_FALSE(Has(oRecord, pszName)) << pszName;
    }
}

TEST_F(CrownRecordsTest, AFailedSecondDtmStoreCommitsNothing)
{
    CV::SetoutModelC* poModel = SetoutModel();
    poModel->SetDouble(CV::MVI_ActRatXslCrn, 1.5);
    poModel->SetUse2ndDtm(true);
    // A null point is refused. This runs before the fault is armed, so it cannot use up the
    // failing commit meant for the next store.
    EXPECT_FALSE(poModel->StorePointResults(ODM::DbObjectC()));
    ODM::DbFaultC::Clear();
    ODM::DbFaultC::FailAt("Commit", 1);
    UTL::ClearAssertionReports();
    EXPECT_FALSE(poModel->StorePointResults(m_oPoint));
    // The crown record is looked up as well as the two second-model tables, since a failure in the
    // later store must also undo the point's own record.
    EXPECT_TRUE(PointRecord().IsNull());
    EXPECT_TRUE(m_poJob->FindRecord(m_oPoint, "CV2ndDTMPoints").IsNull());
    EXPECT_TRUE(m_poJob->FindRecord(m_oPoint, "CV2ndLinPoints").IsNull());
    // The point's and the second DTM's transactions began; the second line's store was
    // not attempted after the second DTM's failed.
    EXPECT_EQ(2u, ODM::DbFaultC::GetPassCount("Begin"));
}

TEST_F(CrownRecordsTest, HeaderByApplication)
{
    const struct
    {
        bool bCheck;
        bool bNames;
        const char* pszTaskType;
    } aCases[] = {{false, true, "Stake Crown"}, {true, true, "Check Crown"}, {false, false, "Stake Crown"}};
    // Has to come before the loop, which gives the model a job record.
    EXPECT_FALSE(SetoutModel()->StoreApplSettings()) << "no job record";
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.bCheck << " " << oCase.bNames);
        Container()->SetCheckSetoutActive(oCase.bCheck);
        SetLines(oCase.bNames ? 3 : 0, oCase.bNames ? 4 : 0);
        // A new job record per case, so that names written by an earlier case cannot be read in
        // the case without lines.
        const ODM::DbObjectC oJobRecord = NewJobRecord();
        SetoutModel()->SetJobRecord(oJobRecord);
        ASSERT_TRUE(SetoutModel()->StoreApplSettings());
        CV::DbCrownHeaderAccessorC oAccessor(m_poJob);
        oAccessor.Attach(oJobRecord);
        const ODM::DbGenericResultC oHeader = *oAccessor.GetResult();
        EXPECT_EQ(oCase.bNames ? "L3" : "<none>", Text(oHeader, "_LStrlineName"));
        EXPECT_EQ(oCase.bNames ? "L4" : "<none>", Text(oHeader, "_RStrlineName"));
        EXPECT_EQ(oCase.bNames ? "L6" : "<none>", Text(oHeader, "_MStrlineName"));
        // The task name does not depend on the lines: it is expected even in the case where all
        // three ids are 0.
        EXPECT_EQ("Deck", Text(oHeader, "_CrownTask"));
        EXPECT_EQ(oCase.pszTaskType, Text(oHeader, "_TaskType"));
        EXPECT_EQ("Layer", Text(oHeader, "_LayerName"));
    }
}
} // namespace
