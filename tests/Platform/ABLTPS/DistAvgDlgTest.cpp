// The distance averaging keeps the distances of a measurement that runs until it is finished.
#include "TpsTestSupport.h"

#include "TBL/DistAvgDlgC.h"
#include "TBL/MeasurementC.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"

namespace
{
using TPI::MeasDataC;
using TPI::SimulatedInstrumentC;

// Runs an averaging measurement against the simulated instrument and checks the count, mean and
// spread the averaging dialog gathers from it. Measurement and dialog are joined by the survey
// model, a member of the measurement whose address the dialog is given. The fixture sets the
// station up at the origin and the prism 50 m to the north at the same height of 1.5, so the mean
// must lie near 50 m.
class AveragingMeasurementC : public TBL::MeasurementC
{
public:
    AveragingMeasurementC() { SetSurveyModel(&m_oSurveyModel); }
    TBL::SurveyModelC m_oSurveyModel;
};

class DistAvgDlgTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        TBL::StationSetupC::Apply(StringC(L"ST1"), SensorData::PositionC(0, 0, 0, 3, SensorData::PositionC::CK_Grid), 1.5F,
                                  0.0);
        SimulatedInstrumentC::Instance().SetPrism({0, 50, 0}, 1.5F);
    }
    static void SetMode(int nMode)
    {
        TPI::MeasConfigC oConfig;
        oConfig.SetEDMMode(nMode);
        oConfig.Activate();
    }
};

TEST_F(DistAvgDlgTest, OnlyTheAveragingsDistancesCountWithTheirMeanAndSpread)
{
    AveragingMeasurementC oMeasurement;
    // The dialog is made before the first distance, so a count of 0 afterwards shows that the
    // single distance was passed over, not missed.
    TBL::DistAvgDlgC oDialog(&oMeasurement.m_oSurveyModel);
    // A single distance is no averaging.
    ASSERT_TRUE(oMeasurement.StartDist());
    Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS);
    EXPECT_EQ(0u, oDialog.GetCount());

    SimulatedInstrumentC::Instance().SetErrors({0.0, 0.0, 0.0, 0.003, 11});
    SetMode(MeasDataC::EM_Averaging);
    ASSERT_TRUE(oMeasurement.StartMeasurement());
    EXPECT_EQ(TBL::MeasurementC::MS_UntilFinish, oMeasurement.GetState());
    // The first distance takes SINGLE_DISTANCE_MS and four more follow at the tracking interval: 1
    // + 4 gives the five expected below.
    Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS + 4 * SimulatedInstrumentC::TRACKING_DISTANCE_MS);
    oMeasurement.FinishMeasurement();
    Wait(2000);
    ASSERT_EQ(5u, oDialog.GetCount());
    EXPECT_NEAR(50.0, oDialog.GetMean(), 0.005);
    EXPECT_GT(oDialog.GetSpread(), 0.0);
    EXPECT_LT(oDialog.GetSpread(), 0.015);
    EXPECT_EQ(StringC::Format(L"5: %.4f m (%.4f m)", oDialog.GetMean(), oDialog.GetSpread()), oDialog.GetMessageLine());
}
} // namespace
