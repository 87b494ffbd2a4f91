// What a stored point of the layer methods keeps: its layer fields when valid, the names
// of the bounding lines, the second line's record with it, and the task header.
#include "../CorvaneRoad/JobFixture.h"

#include "CV_2ndLinePointsAccessor.h"
#include "CV_LayerHeaderAccessor.h"
#include "CV_LayerSetoutMethod.h"

using namespace RoadTest;

namespace
{
class LayerRecordsTest : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        // The numbers 1 and 4 come back as the names L1 and L4 in the stored record.
        auto spLayer = MakeLayer({MakeLine(1, 0.0, 100.0, 100.0), MakeLine(4, 4.0, 100.0, 99.92)}, 1);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        auto& oTask = ObjectWizard()->GetData()->m_oTaskData;
        // No position is measured in this test, so the bounding lines that a measurement would
        // select are written straight into the task data.
        oTask.m_aoLines[CV::ObjectWizardModelC::LINE_LftSlope] = CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob);
        oTask.m_aoLines[CV::ObjectWizardModelC::LINE_RgtSlope] = CV::ElementIdentityC(4, CV::ElementIdentityC::SD_RoadJob);
        m_poConfig->m_oMethods.AddSetoutMethod(new CV::StakeLayerSetoutMethodC());
        m_poConfig->m_oMethods.AddSetoutMethod(new CV::CheckLayerSetoutMethodC());
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(6));
        m_poJob = &CreateJob(L"Meas");
    }

    ODM::DbDatabaseC* m_poJob = nullptr;
};

TEST_F(LayerRecordsTest, PointFieldsSecondLineAndHeader)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"P1";
    const ODM::DbObjectC oStored = m_poJob->StorePoint(oPoint);
    CV::SetoutModelC* poModel = SetoutModel();
    // Only two of the layer items are given a value; the offset from the layer stays unset so that
    // its field must be missing below.
    poModel->SetDouble(CV::MVI_ActVosPntLay, 0.04);
    poModel->SetDouble(CV::MVI_ActRatXsl, 1.2);
    poModel->SetStr(CV::MVI_Nam2ndLin, StringC(L"Kerb"));
    // One call writes both the layer record and the second line's record, and both are then found
    // through the same stored point.
    ASSERT_TRUE(poModel->StorePointResults(oStored));
    const ODM::DbGenericResultC oRecord = m_poJob->FindRecord(oStored, "CVLayerPoints");
    ASSERT_FALSE(oRecord.IsNull());
    EXPECT_EQ(0.04, Number(oRecord, "_LayerHeightDiff"));
    EXPECT_EQ(1.2, Number(oRecord, "_XSlopeRatio"));
    EXPECT_FALSE(Has(oRecord, "_OffsetFromLayer"));
    EXPECT_EQ("L1", Text(oRecord, "_LStrlineName"));
    EXPECT_EQ("L4", Text(oRecord, "_RStrlineName"));
    CV::Db2ndLinePointsAccessorC oLine(m_poJob);
    oLine.Attach(oStored);
    EXPECT_EQ(std::wstring(L"Kerb"), oLine.Get2nd_Lin_Name());

    const struct
    {
        bool bCheck;
        const wchar_t* pszTask;
        const char* pszLayerTask;
        const char* pszTaskType;
    } aCases[] = {{false, L"Subbase", "Subbase", "Stake Layer"}, {true, L"", "<none>", "Check Layer"}};
    for (const auto& oCase : aCases)
    {
        Container()->SetCheckSetoutActive(oCase.bCheck);
        ObjectWizard()->SetTaskName(StringC(oCase.pszTask));
        // Each case gets an application and a job record of its own, so the header read back
        // cannot be the one the previous round wrote.
        const ODM::DbObjectC oApplication =
            m_poJob->CreateApplication(ODM::DbApplicationC(L"ApplCorvane", 1, ODM::DbApplicationC::AT_Corvane));
        const ODM::DbObjectC oJobRecord = m_poJob->CreateRecord(oApplication, "CVJob").GetHandle();
        // The record has to be handed to the model before the settings are stored; otherwise the
        // second round would still write to the first round's record.
        poModel->SetJobRecord(oJobRecord);
        ASSERT_TRUE(poModel->StoreApplSettings());
        CV::DbLayerHeaderAccessorC oAccessor(m_poJob);
        // The accessor is attached only after storing, so that it reads the header just written.
        oAccessor.Attach(oJobRecord);
        const ODM::DbGenericResultC oHeader = *oAccessor.GetResult();
        EXPECT_EQ(oCase.pszLayerTask, Text(oHeader, "_LayerTask"));
        EXPECT_EQ(oCase.pszTaskType, Text(oHeader, "_TaskType"));
        EXPECT_EQ("Layer", Text(oHeader, "_LayerName"));
    }
}
} // namespace
