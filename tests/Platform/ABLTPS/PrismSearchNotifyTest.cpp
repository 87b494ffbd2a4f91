// The instrument's prism search tells every measurement of itself: running when it starts,
// then found or stopped, all with the search's kind of notification.
#include "TpsTestSupport.h"

#include "GUI/ApplicationC.h"
#include "TBL/MeasurementC.h"
#include "TBL/PrismSearchControllerC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SensorC.h"

#include <string>
#include <vector>

namespace
{
using TPI::SensorC;

// A measurement that merely exists while a prism search runs collects the notifications as pairs
// of key and kind. The search is started by adding its controller to an application;
// DispatchEvents brings the first notification and Wait the second. The test makes application and
// controller with new and leaves their removal to DeleteApplications.
class NotifiedMeasurementC : public TBL::MeasurementC
{
public:
    void OnSensorNotify(long lKey, long lKind) override { m_vNotified.emplace_back(lKey, lKind); }
    std::vector<std::pair<long, long>> m_vNotified;
};

class SearchApplicationC : public GUI::ApplicationC
{
};

class PrismSearchNotifyTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(0.0, 0.0, 0.0, 3, SensorData::PositionC::CK_Grid), 0.0F);
        // Level and towards north: with all heights 0, a prism at 30 m north stands exactly in the
        // sight.
        TPI::SimulatedInstrumentC::Instance().SetDirection(0.0, 3.141592653589793 / 2.0);
    }
    void TearDown() override
    {
        // Also clears up when a failed assertion has left the test before its own
        // DeleteApplications, and does so while the set-up still stands.
        GUI::AppManagerC::Instance().DeleteApplications();
        TPI::InstrumentSetupC::ClearCurrent();
        TpsJobFixture::TearDown();
    }
};

TEST_F(PrismSearchNotifyTest, TheSearchTellsWhenItRunsAndHowItEnded)
{
    const struct
    {
        const char* pszCase;
        bool bPrism;
        long lEndKey;
    } aCases[] = {{"the prism where the telescope points", true, SensorC::NKEY_Found},
                  {"no prism", false, SensorC::NKEY_Stopped}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
        if (oCase.bPrism)
        {
            oInstrument.SetPrism({0.0, 30.0, 0.0}, 0.0F);
        }
        else
        {
            // The instrument still holds the prism of the row before.
            oInstrument.RemovePrism();
        }
        // Made before the search starts, otherwise it would miss the running notification.
        NotifiedMeasurementC oMeasurement;
        auto* poApplication = new SearchApplicationC();
        GUI::AppManagerC::Instance().StartApplication(poApplication, 99001);
        ASSERT_TRUE(poApplication->AddController(
            1, new TBL::PrismSearchControllerC(TBL::PrismSearchC::SK_ATRWindowStatic), true));
        GUI::AppManagerC::Instance().DispatchEvents();
        // Only the start has been told so far; the end needs the clock.
        EXPECT_EQ(oMeasurement.m_vNotified, (std::vector<std::pair<long, long>>{{SensorC::NKEY_Running, SensorC::NK_Search}}));
        Wait(3000);
        EXPECT_EQ(oMeasurement.m_vNotified,
                  (std::vector<std::pair<long, long>>{{SensorC::NKEY_Running, SensorC::NK_Search},
                                                      {oCase.lEndKey, SensorC::NK_Search}}));
        // The next row starts a new application under the same number.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}
} // namespace
