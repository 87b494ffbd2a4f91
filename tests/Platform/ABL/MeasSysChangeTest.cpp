// The framework's measuring-system change: the link of a task's two controllers runs the
// exchange once, GNSS controller first, and a change of the sensor is announced.
#include "ABL/MeasSysControllerI.h"
#include "ABL/MeasSysUtilC.h"
#include "ABL/SystemStateC.h"
#include "GUI/ControllerC.h"
#include "OBS/SubjectC.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Stands in for either controller of the link. It is both a GUI controller and a measuring-system
// controller, and it keeps the other controller of each call in call order, so a test can check
// who was told, how often and about whom.
class ExchangingControllerC : public GUI::ControllerC, public ABL::MeasSysControllerI
{
public:
    void OnMeasSysEvent(GUI::ControllerC* poOther, long) override { m_vpoTold.push_back(poOther); }
    std::vector<GUI::ControllerC*> m_vpoTold;
};

class SensorRecorderC : public OBS::ObserverC
{
public:
    // Event and argument are packed into one number, event * 10 + argument, so 12 is event 1 with
    // argument 2. This stays readable only while the argument is a single digit.
    void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_vlEvents.push_back(lEventId * 10 + lArgument); }
    std::vector<long> m_vlEvents;
};

TEST(MeasSysChangeTest, TheLinkTellsTheGnssControllerOnceOfTheOther)
{
    ExchangingControllerC oGnss;
    ExchangingControllerC oTps;
    EXPECT_TRUE(ABL::MeasSysUtilC::SetupMeasSysChange(&oGnss, &oTps));
    // Comparing the whole vector checks both that there was exactly one call and that it named the
    // other controller.
    EXPECT_EQ(std::vector<GUI::ControllerC*>{&oTps}, oGnss.m_vpoTold);
    EXPECT_TRUE(oTps.m_vpoTold.empty()) << "the total-station controller continues from the GNSS one, never the reverse";
    EXPECT_TRUE(ABL::MeasSysUtilC::SetupMeasSysChange(&oGnss, nullptr)) << "one alone: no link";
    EXPECT_TRUE(ABL::MeasSysUtilC::SetupMeasSysChange(nullptr, &oTps));
    // The count is still 1 after the two calls with a single controller: they succeed without
    // running the exchange again.
    EXPECT_EQ(1u, oGnss.m_vpoTold.size());
    EXPECT_FALSE(ABL::MeasSysUtilC::SetupMeasSysChange(nullptr, nullptr));
}

TEST(MeasSysChangeTest, AChangeOfTheSensorIsAnnouncedOnce)
{
    ABL::SystemStateC& oState = *ABL::SystemStateC::Instance();
    // The state is a singleton shared with other tests, so its sensor is saved here and put back
    // at the end.
    const ABL::SystemStateC::MeasSensorE eBefore = oState.GetMeasSensor();
    // Setting the sensor before attaching gives a known start that the recorder does not see.
    oState.SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
    SensorRecorderC oRecorder;
    oState.GetMeasSysSubject().Attach(&oRecorder);
    // Of the four calls, the first and third repeat the current sensor and announce nothing. The
    // change to GNSS gives 11 and the change back to TPS gives 12.
    oState.SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
    oState.SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    oState.SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    oState.SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
    // Detaching comes before the sensor is restored, so that the restoring is not recorded and the
    // subject keeps no pointer to a local object.
    oState.GetMeasSysSubject().Detach(&oRecorder);
    oState.SetMeasSensor(eBefore);
    EXPECT_EQ((std::vector<long>{11, 12}), oRecorder.m_vlEvents) << "the sensor given with each change, none without one";
}
} // namespace
