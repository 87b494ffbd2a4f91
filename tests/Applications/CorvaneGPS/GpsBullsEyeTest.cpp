// The GNSS build's bull's-eye as the configuration sets it up: the orientation table of a
// receiver, the sun among it, the reference point's name by the measuring sensor, and a
// position without height.
#include "ABL/SystemStateC.h"
#include "CV_BullsEye.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using RM = CV::RoadConfigModelC;
using BE = GBL::BullsEyeDrawCtrlC;

// Sets an item for the scope of a case and puts the value before back.
template <class T> class ItemScopeC
{
public:
    ItemScopeC(RM* poModel, long lId, T value) : m_poModel(poModel), m_lId(lId)
    {
        // Remembers whether there was a value to read. If not, m_old is just the default of T and
        // the destructor writes nothing back.
        m_bHad = m_poModel->GetItemVal(m_lId, m_old);
        EXPECT_TRUE(m_poModel->SetItemVal(m_lId, value));
    }
    // Scopes declared one after another end in reverse order, so nested settings of the same item
    // would unwind correctly to the first value.
    ~ItemScopeC()
    {
        if (m_bHad)
        {
            m_poModel->SetItemVal(m_lId, m_old);
        }
    }
    // A copy would put the old value back a second time, possibly over a value set in between.
    ItemScopeC(const ItemScopeC&) = delete;
    ItemScopeC& operator=(const ItemScopeC&) = delete;

private:
    RM* m_poModel;
    long m_lId;
    T m_old{};
    bool m_bHad = false;
};

class GpsBullsEyeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::ClearAssertionReports();
        ASSERT_NE(nullptr, Config());
        // The build's configuration with the stringline method active.
        CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->GetActiveConfig();
        ASSERT_NE(nullptr, poConfig);
        // The active set-out model is asked for after this, as the tests need one that belongs to
        // the chosen method.
        poConfig->GetSetoutMethodContainer()->SetActiveSetoutMethod(1);
        ASSERT_NE(nullptr, CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    }
    static RM* Config() { return CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel(); }
    static bool Reported(const std::string& strText)
    {
        for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
        {
            // Compares the whole expression text, so "false" finds an assertion on the literal
            // false and not a longer expression containing the word.
            if (oReport.strExpression == strText)
            {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GpsBullsEyeTest, TheReceiversOrientationsGiveTheirModesAndTheStationOnesStopTheSetUp)
{
    // bOffered tells whether a receiver has the orientation. The two station types are not
    // offered: they are expected to report an assertion and end with the north mode.
    struct CaseS
    {
        short nOrientation;
        int nMode;
        bool bOffered;
    } const aCases[] = {
        {RM::ORIENTATE_North, BE::OM_North, true},          {RM::ORIENTATE_Sun, BE::OM_Sun, true},
        {RM::ORIENTATE_LastPoint, BE::OM_ReferencePoint, true}, {RM::ORIENTATE_KnownPoint, BE::OM_ReferencePoint, true},
        {RM::ORIENTATE_Arrow, BE::OM_Arrow, true},          {RM::ORIENTATE_Alignment, BE::OM_Alignment, true},
        {RM::ORIENTATE_FromStation, BE::OM_North, false},   {RM::ORIENTATE_ToStation, BE::OM_North, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nOrientation);
        // Reports of the round before would make the check for "false" below answer for the wrong
        // type.
        UTL::ClearAssertionReports();
        ItemScopeC<short> oType(Config(), RM::MI_nGPSOrientateType, oCase.nOrientation);
        // The total station's item has a type a receiver lacks: this build does not read it.
        ItemScopeC<short> oTps(Config(), RM::MI_nTPSOrientateType, RM::ORIENTATE_FromStation);
        // Serves as a probe of how far the set-up got. With ORIENTATE_FromStation the item is
        // true, yet GetNearestHalfMeter() must give false, because the set-up ended before taking
        // it over.
        ItemScopeC<bool> oHalfMetre(Config(), RM::MI_bBullsEyeNearestHalfMeter, true);
        // Made after the items are set, since its constructor is what reads them; no further call
        // is made on it.
        const CV::BullsEyeC oBullsEye;
        EXPECT_EQ(oCase.nMode, oBullsEye.GetOrientationMode());
        EXPECT_EQ(oCase.bOffered, oBullsEye.GetNearestHalfMeter()) << "a type not offered ends the set-up first";
        EXPECT_EQ(!oCase.bOffered, Reported("false"));
    }
}

TEST_F(GpsBullsEyeTest, APositionWithoutHeightStillMovesTheTargetAndTheReferenceNameFollowsTheSensor)
{
    // The two sensors get different orientation types, known point and last point, so the name
    // shown (K7 or L3) tells which of the two items was read.
    ItemScopeC<short> oType(Config(), RM::MI_nGPSOrientateType, RM::ORIENTATE_KnownPoint);
    ItemScopeC<short> oTps(Config(), RM::MI_nTPSOrientateType, RM::ORIENTATE_LastPoint);
    ItemScopeC<StringC> oKnown(Config(), RM::MI_strKnowPoint, StringC(L"K7"));
    ItemScopeC<StringC> oLast(Config(), RM::MI_strLastPoint, StringC(L"L3"));
    CV::SetoutModelC* poSetout = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    poSetout->SetDouble(CV::MVI_ActEst, 10.3);
    poSetout->SetDouble(CV::MVI_ActNor, 0.4);
    // An earlier user of the shared set-out model may have left a height, so it is reset to make
    // the position two-dimensional.
    poSetout->ResetItem(CV::MVI_ActHgt);
    poSetout->SetDouble(CV::MVI_OriEst, 50.0);
    poSetout->SetDouble(CV::MVI_OriNor, 60.0);
    const struct
    {
        ABL::SystemStateC::MeasSensorE eSensor;
        const char* pszName;
    } aCases[] = {{ABL::SystemStateC::SENSOR_GNSS, "K7"}, {ABL::SystemStateC::SENSOR_TPS, "L3"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        ABL::SystemStateC::Instance()->SetMeasSensor(oCase.eSensor);
        CV::BullsEyeC oBullsEye;
        oBullsEye.OnShow();
        // Taken after OnShow, so paints from showing do not count and the one extra paint belongs
        // to the notification.
        const unsigned long ulPaints = oBullsEye.GetPaintCount();
        poSetout->GetNotifier().Notify(5001, 0);
        EXPECT_EQ(ulPaints + 1, oBullsEye.GetPaintCount());
        EXPECT_EQ(oCase.pszName, oBullsEye.GetReference().strName.ToUtf8());
        EXPECT_DOUBLE_EQ(50.0, oBullsEye.GetReference().oPoint.GetX());
        EXPECT_DOUBLE_EQ(10.3, oBullsEye.GetCurrentPoint().oPoint.GetX());
        EXPECT_FALSE(oBullsEye.GetCurrentPoint().oPoint.HasHeight());
    }
    // The system state is a singleton that outlives this test, so the sensor is set explicitly at
    // the end and not left to the last case.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
}
} // namespace
