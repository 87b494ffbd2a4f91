// The display settings that pages lay their lines out by: each change is announced once on
// its own notifier, with the new value, and setting the value a page already has is silent.
#include "GUI/ConfigC.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using GUI::ConfigC;

class RecordingObserverC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_vEvents.emplace_back(lEventId, lArgument); }
    std::vector<std::pair<long, long>> m_vEvents;
};

class ConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_poConfig->GetCoordinateOrderNotifier().Attach(&m_oOrder);
        m_poConfig->GetDirectionFormatNotifier().Attach(&m_oDirection);
    }
    void TearDown() override
    {
        m_oOrder.DetachAll();
        m_oDirection.DetachAll();
        m_poConfig->SetCoordinateOrder(ConfigC::CO_EastingFirst);
        m_poConfig->SetDirectionFormat(0);
    }

    ConfigC* m_poConfig = ConfigC::Instance();
    RecordingObserverC m_oOrder;
    RecordingObserverC m_oDirection;
};

TEST_F(ConfigTest, EachSettingAnnouncesItsOwnChangesOnly)
{
    EXPECT_EQ(ConfigC::CO_EastingFirst, m_poConfig->GetCoordinateOrder());
    EXPECT_EQ(0, m_poConfig->GetDirectionFormat());

    m_poConfig->SetCoordinateOrder(ConfigC::CO_EastingFirst);
    m_poConfig->SetCoordinateOrder(ConfigC::CO_NorthingFirst);
    m_poConfig->SetCoordinateOrder(ConfigC::CO_NorthingFirst);
    m_poConfig->SetDirectionFormat(3);
    m_poConfig->SetDirectionFormat(3);
    m_poConfig->SetDirectionFormat(1);

    EXPECT_EQ(ConfigC::CO_NorthingFirst, m_poConfig->GetCoordinateOrder());
    EXPECT_EQ(1, m_poConfig->GetDirectionFormat());
    const std::vector<std::pair<long, long>> vOrder = {{ConfigC::EVT_SettingChanged, ConfigC::CO_NorthingFirst}};
    const std::vector<std::pair<long, long>> vDirection = {{ConfigC::EVT_SettingChanged, 3}, {ConfigC::EVT_SettingChanged, 1}};
    EXPECT_EQ(vOrder, m_oOrder.m_vEvents);
    EXPECT_EQ(vDirection, m_oDirection.m_vEvents);
}
// The display settings answer the one distance-unit setting, not a copy of it.
TEST_F(ConfigTest, TheDistanceUnitIsTheOneSetting)
{
    EXPECT_EQ(GUI::DU_Metre, m_poConfig->GetDistanceUnit());
    for (const GUI::DistanceUnitE eUnit : {GUI::DU_UsSurveyFoot, GUI::DU_InternationalFoot, GUI::DU_Metre})
    {
        GUI::SetDistanceUnit(eUnit);
        EXPECT_EQ(eUnit, m_poConfig->GetDistanceUnit());
    }
}
} // namespace
