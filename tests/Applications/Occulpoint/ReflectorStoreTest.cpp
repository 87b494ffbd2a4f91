#include "ODM/DbFaultC.h"
#include "GUI/ComboLineCtrlC.h"
#include "THP_HptSurvey.h"
#include "THP_HptSurveyPage.h"
#include "THP_MeasResultAccessor.h"
#include "ThpModelFixture.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"

#include <cmath>
#include <memory>

namespace
{
// A reflector's store: the point, its raw record and its auxiliary TPSTHPMeasResult record
// together or not at all; two stores take two ids.
class ReflectorStoreTest : public ThpModelFixture
{
protected:
    void SetUp() override
    {
        ThpModelFixture::SetUp();
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(0.0, 0.0, 0.0, 3, SensorData::PositionC::CK_Grid), 1.5F,
                                          0.0, StringC(L"S1"));
        SetRod(2, 2.0, 1.0);
        m_poController = std::make_unique<THP::HptSurveyControllerC>(m_poModel);
        m_poController->CreateApplRecord();
        m_poModel->SetPointId(StringC(L"1"));
        TPI::MeasDataC oRecord;
        oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
        oRecord.m_unFlags = TPI::MeasDataC::FLAG_Position | TPI::MeasDataC::FLAG_Distance;
        oRecord.m_dHz = 0.5;
        oRecord.m_dV = 1.5;
        oRecord.m_dSlopeDistance = 20.0;
        m_poModel->OnSensorRecord(oRecord);
    }
    // The reflector measured once more, to the same values: a measurement is stored once.
    void MeasureAgain() { m_poModel->OnSensorRecord(m_poModel->GetCurrentRecord()); }
    void TearDown() override
    {
        m_poController.reset();
        TPI::InstrumentSetupC::ClearCurrent();
        ThpModelFixture::TearDown();
    }
    std::vector<std::string> Points() const
    {
        std::vector<std::string> vNames;
        for (const ODM::DbPointS& oPoint : m_poDb->LoadPoints(ODM::DbPointFilterS()))
        {
            vNames.push_back(oPoint.m_strId.ToUtf8());
        }
        return vNames;
    }

    std::unique_ptr<THP::HptSurveyControllerC> m_poController;
};

TEST_F(ReflectorStoreTest, AFailingAuxiliaryRecordLeavesNoPoint)
{
    StoredCounterC oStored;
    m_poModel->GetStoredNotifier().Attach(&oStored);
    ODM::DbFaultC::FailAt("CreateRecord", 2);
    EXPECT_FALSE(m_poController->Store());
    ODM::DbFaultC::Clear();
    EXPECT_EQ(0, oStored.m_nCount) << "a store that failed is not announced";
    EXPECT_TRUE(Points().empty()) << "no reflector point without its record";

    ASSERT_TRUE(m_poController->Store());
    EXPECT_FALSE(m_poController->Store()) << "the same measurement again";
    MeasureAgain();
    ASSERT_TRUE(m_poController->Store());
    EXPECT_EQ(2, oStored.m_nCount);
    oStored.DetachAll();
    const std::vector<std::string> vPoints = Points();
    ASSERT_EQ(2u, vPoints.size());
    EXPECT_NE(vPoints[0], vPoints[1]) << "two stores, two ids";
    for (const ODM::DbObjectC& oPoint : m_poDb->FindPoints(ODM::DbPointFilterS()))
    {
        const THP::ACS::DbTHPMeasurementResultAccessorC oResult(
            m_poDb.get(), m_poDb->FindRecord(oPoint, THP::ACS::DbTHPMeasurementResultAccessorC::TABLE_NAME));
        EXPECT_FALSE(oResult.GetHidePointFlag());
        EXPECT_EQ(2, oResult.GetNoOfRefl());
    }
    m_poModel->SetPointsVecIdx(0);
    EXPECT_NEAR(20.0 * std::sin(1.5) * std::sin(0.5), m_poModel->GetCoordEast(), 1e-9) << "the reflector in the vector";
}
// A reflector's height difference is the target's over the station point, as the hidden
// point's is: the sight's rise from the instrument's axis with the instrument height of the
// set-up, less the reflector height; the survey page shows it so and the reflector keeps it.
TEST_F(ReflectorStoreTest, TheHeightDifferenceCountsTheInstrumentAndReflectorHeights)
{
    TPI::MeasDataC oRecord = m_poModel->GetCurrentRecord();
    oRecord.m_fReflectorHeight = 0.3F;
    m_poModel->OnSensorRecord(oRecord);
    const double dExpected = 20.0 * std::cos(1.5) + 1.5 - static_cast<double>(0.3F);
    THP::HptSurveyPageDialogC oPage(m_poModel);
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(THP::HptSurveyPageDialogC::LINE_HtDiff));
    ASSERT_NE(nullptr, poLine);
    EXPECT_EQ("2.615", poLine->GetShownText().ToUtf8()) << "not the sight's rise 1.415 alone";
    ASSERT_TRUE(m_poController->Store());
    m_poModel->SetPointsVecIdx(0);
    EXPECT_NEAR(dExpected, m_poModel->GetHtDiff(), 1e-6);
}
} // namespace
