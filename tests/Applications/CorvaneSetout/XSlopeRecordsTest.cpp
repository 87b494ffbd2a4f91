// What a stored point of the cross-slope methods keeps: its cross-slope fields when valid,
// the names when not empty, the shared fields, nothing after a failed second-DTM store,
// and the task header with the task type of the application.
#include "RecordsFixture.h"

#include "CV_XSlopeHeaderAccessor.h"
#include "CV_XSlopePointsAccessor.h"
#include "CV_XSlopeSetoutMethod.h"

using namespace RoadTest;

namespace
{
class XSlopeRecordsTest : public RecordsFixture
{
protected:
    std::vector<long> StepMethodIds() const override { return {1, 7, 507}; }

    void SetUp() override
    {
        JobFixture::SetUp();
        auto spLayer = MakeLayer({MakeLine(1, 0.0, 100.0, 100.0), MakeLine(3, 2.0, 100.0, 100.2),
                                  MakeLine(4, 6.0, 100.0, 100.0)},
                                 1);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        SetLines(3, 4);
        TaskData().m_strTaskName = StringC(L"Deck");
        m_poConfig->m_oMethods.AddSetoutMethod(new CV::StakeXSlopeSetoutMethodC());
        m_poConfig->m_oMethods.AddSetoutMethod(new CV::CheckXSlopeSetoutMethodC());
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(3));
        OpenMeasurementJob();
    }

    static void SetLines(std::uint32_t ulLeft, std::uint32_t ulRight)
    {
        TaskData().m_aoLines[CV::ObjectWizardModelC::LINE_LftXSlope] = CV::ElementIdentityC(ulLeft, CV::ElementIdentityC::SD_RoadJob);
        TaskData().m_aoLines[CV::ObjectWizardModelC::LINE_RgtXSlope] = CV::ElementIdentityC(ulRight, CV::ElementIdentityC::SD_RoadJob);
    }

    ODM::DbGenericResultC PointRecord() const { return RecordsFixture::PointRecord("CVXSlopePoints"); }
};

TEST_F(XSlopeRecordsTest, PointFieldsWhenValidAndNamesWhenThere)
{
    CV::SetoutModelC* poModel = SetoutModel();
    const struct
    {
        int nItem;
        const char* pszField;
    } aFields[] = {{CV::MVI_XslActVosPntRef, "_HDiffRefStrline"}, {CV::MVI_ActVosPntStlRht, "_HDiffRStrline"},
                   {CV::MVI_ActVosPntStlLft, "_HDiffLStrline"},   {CV::MVI_XslActVosPntXsl, "_HDiffXSlope"},
                   {CV::MVI_XslActHosPntXsl, "_OffsetXSlope"},    {CV::MVI_ActRatXsl, "_XSlopeRatio"},
                   {CV::MVI_ActWidXsl, "_XSlopeWidth"},           {CV::MVI_ActHosPntStlLft, "_OffsetLStrline"},
                   {CV::MVI_ActHosPntStlRht, "_OffsetRStrline"},  {CV::MVI_XslActHosPntRef, "_OffsetRfStrline"},
                   {CV::MVI_ActSosPnt, "_SquareOffset"},          {CV::MVI_ActXlsHgtDif, "_XSlopeHgtDiff"}};
    // All values undefined: the names and the shared fields only.
    ASSERT_TRUE(poModel->StorePointResults(m_oPoint));
    ODM::DbGenericResultC oRecord = PointRecord();
    ASSERT_FALSE(oRecord.IsNull());
    for (const auto& oField : aFields)
    {
        EXPECT_FALSE(Has(oRecord, oField.pszField)) << oField.pszField;
    }
    EXPECT_EQ("L3", Text(oRecord, "_LStrlineName"));
    EXPECT_EQ("L4", Text(oRecord, "_RtStrlineName"));
    EXPECT_EQ("Deck", Text(oRecord, "_XSlopeTask"));
    EXPECT_FALSE(Text(oRecord, "_RefStrlineName").empty());
    EXPECT_TRUE(Has(oRecord, "_RoadScaleFactor") || Has(oRecord, "_OffsetCLine"));

    m_oPoint = StorePoint(L"P2");
    for (size_t i = 0; i < std::size(aFields); ++i)
    {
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
    for (const char* pszName : {"_LStrlineName", "_RtStrlineName", "_XSlopeTask"})
    {
        EXPECT_FALSE(Has(oRecord, pszName)) << pszName;
    }
}

TEST_F(XSlopeRecordsTest, AFailedSecondDtmStoreCommitsNothing)
{
    CV::SetoutModelC* poModel = SetoutModel();
    poModel->SetDouble(CV::MVI_ActRatXsl, 1.5);
    poModel->SetUse2ndDtm(true);
    EXPECT_FALSE(poModel->StorePointResults(ODM::DbObjectC()));
    ODM::DbFaultC::FailAt("Commit", 1);
    UTL::ClearAssertionReports();
    EXPECT_FALSE(poModel->StorePointResults(m_oPoint));
    EXPECT_TRUE(PointRecord().IsNull());
    EXPECT_TRUE(m_poJob->FindRecord(m_oPoint, "CV2ndDTMPoints").IsNull());
    EXPECT_TRUE(m_poJob->FindRecord(m_oPoint, "CV2ndLinPoints").IsNull());
}

TEST_F(XSlopeRecordsTest, HeaderByApplication)
{
    const struct
    {
        bool bCheck;
        bool bNames;
        const char* pszTaskType;
    } aCases[] = {{false, true, "Stake X-slope"}, {true, true, "Check X-slope"}, {false, false, "Stake X-slope"}};
    EXPECT_FALSE(SetoutModel()->StoreApplSettings()) << "no job record";
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.bCheck << " " << oCase.bNames);
        Container()->SetCheckSetoutActive(oCase.bCheck);
        SetLines(oCase.bNames ? 3 : 0, oCase.bNames ? 4 : 0);
        const ODM::DbObjectC oJobRecord = NewJobRecord();
        SetoutModel()->SetJobRecord(oJobRecord);
        ASSERT_TRUE(SetoutModel()->StoreApplSettings());
        CV::DbXSlopeHeaderAccessorC oAccessor(m_poJob);
        oAccessor.Attach(oJobRecord);
        const ODM::DbGenericResultC oHeader = *oAccessor.GetResult();
        EXPECT_EQ(oCase.bNames ? "L3" : "<none>", Text(oHeader, "_LStrlineName"));
        EXPECT_EQ(oCase.bNames ? "L4" : "<none>", Text(oHeader, "_RStrlineName"));
        EXPECT_EQ("Deck", Text(oHeader, "_XSlopeTask"));
        EXPECT_EQ(oCase.pszTaskType, Text(oHeader, "_TaskType"));
        EXPECT_EQ("Layer", Text(oHeader, "_LayerName"));
    }
}
} // namespace
