// A total-station survey model that continues from another sensor's survey model.
#include "TBL/SurveyModelC.h"

#include <gtest/gtest.h>

namespace
{
// The writes go to one model and the reads to the other: the id is set on poFrom and read from
// poTo, and the annotation goes the opposite way. Sensor value 3 and the plan position given to
// poFrom must not show in poTo.
TEST(SurveyModelHandOverTest, TheIdAndAnnotationAreSharedWhileMeasurementsAndPositionsStayApart)
{
    auto* poFrom = new TBL::SurveyModelC(0);
    poFrom->AddRef();
    auto* poTo = new TBL::SurveyModelC(0);
    poTo->AddRef();
    ABL::SurveyModelDelegatorC* poDelegator = poTo;
    poFrom->SetPointId(StringC(L"101"));
    TPI::MeasDataC oRecord;
    oRecord.m_nSensorValue = 3;
    poFrom->OnSensorRecord(oRecord, SensorData::PositionC(5.0, 6.0, 7.0, 3, SensorData::PositionC::CK_Grid));

    ASSERT_TRUE(poDelegator->ContinueFrom(poFrom));
    EXPECT_EQ(StringC(L"101"), poTo->GetPointId());
    poTo->SetPointAnnotation(StringC(L"staked"));
    EXPECT_EQ(StringC(L"staked"), poFrom->GetPointAnnotation());
    EXPECT_FALSE(poTo->HasCurrentRecord());
    EXPECT_EQ(0, poTo->GetSensorValue());
    EXPECT_FALSE(poTo->GetPositionRecord().HasPlan());

    poTo->Release();
    // The count is back to the one reference from AddRef above, so poTo has kept none on poFrom
    // after its release.
    EXPECT_EQ(1, poFrom->GetRefCount());
    poFrom->Release();
}
} // namespace
