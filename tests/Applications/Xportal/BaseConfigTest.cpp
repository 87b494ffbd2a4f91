// The exports' common settings: the data-kind flags, the unit conversions, the record of
// the common settings in the configuration set, and the point filter on the data-kind page.
#include "PlaintabFixture.h"

#include "ABL/DMPointFilterSettingC.h"
#include "EXP_BaseConfigController.h"
#include "EXP_BaseConfigExportController.h"
#include "EXP_BaseConfigModel.h"

#include "Common/TextDatabaseC.h"

#include <cmath>
#include <numbers>

namespace
{
// Exercises the common export settings on their own, then through their stored record, then
// through a running page. All three tests begin with a fresh model that the fixture puts into a
// handler. The conversion test calls the model directly, the record test moves values from one
// model to another through controllers, and the page test drives the model with function keys. The
// count of reported assertions tells a value that was accepted from one that was refused, so a
// test that provokes reports clears them before it ends.
constexpr double PI = std::numbers::pi;

// An export's settings on their own: the common part only.
class PlainConfigModelC : public EXP::BaseConfigModelC
{
public:
    // Type 14099 and number 2 are the pair the record test hands to its controllers, so the model
    // and its record agree on them.
    PlainConfigModelC()
    {
        SetApplType(14099);
        SetConfigNumber(2);
        SetVersionNumber(1);
    }
};

class BaseConfigTest : public PlaintabFixture
{
protected:
    void SetUp() override
    {
        PlaintabFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // The handler takes the model; this pointer is for access, and nothing in the fixture
        // deletes it.
        m_poConfig = new PlainConfigModelC();
        ASSERT_TRUE(m_oHolder.SetModel(m_poConfig));
    }

    GUI::ModelHandlerC m_oHolder;
    PlainConfigModelC* m_poConfig = nullptr;
};

TEST_F(BaseConfigTest, FlagsAreSetClearedAndTested)
{
    // A new model starts with the three lowest flags set, and the first case below counts on that.
    EXPECT_EQ(0x007UL, m_poConfig->GetDataFlags());
    struct CaseS
    {
        unsigned long ulSet;
        unsigned long ulClear;
        unsigned long ulAfter;
    };
    // The cases form a chain, each starting from the flags the one before left. The first gives
    // 0x007 with 0x200 added, 0x207, less 0x001, which is 0x206. The second sets and clears the
    // same bit and ends without it, so clearing wins over setting.
    for (const CaseS& oCase : {CaseS{0x200, 0x001, 0x206}, CaseS{0x010, 0x010, 0x206}, CaseS{0x3FF, 0, 0x3FF},
                               CaseS{0, 0x3FF, 0x000}})
    {
        m_poConfig->ChangeDataFlags(oCase.ulSet, oCase.ulClear);
        EXPECT_EQ(oCase.ulAfter, m_poConfig->GetDataFlags());
    }
    m_poConfig->SetDataFlags(0x005);
    // An empty mask is always contained. Otherwise every bit asked for must be set: 0x005 lacks
    // 0x002, so 0x007 fails although two of its bits are there.
    EXPECT_TRUE(m_poConfig->HasDataFlags(0));
    EXPECT_TRUE(m_poConfig->HasDataFlags(0x005));
    EXPECT_TRUE(m_poConfig->HasDataFlags(0x004));
    EXPECT_FALSE(m_poConfig->HasDataFlags(0x007));
    EXPECT_FALSE(m_poConfig->HasDataFlags(0x002));
}

TEST_F(BaseConfigTest, AnglesAndDistancesInEachUnit)
{
    struct AngleS
    {
        double dRadians;
        long lUnit;
        double dExpected;
    };
    // 10 degrees 30 minutes 36 seconds, which is 10.51 in decimal degrees. Unit 4 packs minutes
    // and seconds behind the point instead and gives 10.3036.
    const double dDms = (10.0 + 30.0 / 60.0 + 36.0 / 3600.0) * PI / 180.0;
    // Unit 4 keeps the sign in front of the packed value, and fractions of a second follow as
    // further digits: 59.5 seconds is 0.00595.
    const AngleS aAngles[] = {
        {-PI / 4.0, 4, -45.0}, {dDms, 4, 10.3036}, {PI / 200.0, 2, 1.0},     {PI, 3, 180.0},
        {1.25, 1, 1.25},       {-dDms, 4, -10.3036}, {59.5 / 3600.0 * PI / 180.0, 4, 0.00595},
    };
    for (const AngleS& oCase : aAngles)
    {
        EXPECT_NEAR(oCase.dExpected, m_poConfig->ToAngularUnit(oCase.dRadians, oCase.lUnit), 1e-12) << oCase.lUnit;
    }
    // Unit 0: the model's own, gon by default.
    EXPECT_NEAR(100.0, m_poConfig->ToAngularUnit(PI / 2.0), 1e-12);
    // Changing the model's own unit changes what a call without a unit returns: a right angle goes
    // from 100 gon to 90 degrees.
    m_poConfig->SetAngularUnit(3);
    EXPECT_NEAR(90.0, m_poConfig->ToAngularUnit(PI / 2.0), 1e-12);

    struct DistanceS
    {
        long lUnit;
        double dMetres;
        double dExpected;
    };
    // The feet tell the two definitions apart: 3.048 m is 10 international feet, while 1200 m is
    // 3937 US survey feet. The mile in the last case is the survey mile of 5280 such feet.
    const DistanceS aDistances[] = {{1, 1.5, 1500.0},          {2, 1.5, 150.0},       {3, 1.5, 1.5},
                                    {4, 1500.0, 1.5},          {5, 3.048, 10.0},      {6, 1200.0, 3937.0},
                                    {7, 2.54, 100.0},          {8, 1609.347219, 1.0}};
    for (const DistanceS& oCase : aDistances)
    {
        // Distances have no unit argument here, so the unit has to be set on the model before each
        // conversion.
        m_poConfig->SetLinearUnit(oCase.lUnit);
        EXPECT_NEAR(oCase.dExpected, m_poConfig->ToLinearUnit(oCase.dMetres), 1e-9) << oCase.lUnit;
    }
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
    // Codes outside the tables leave the value as it was, and say so.
    m_poConfig->SetLinearUnit(9);
    // Compared exactly, since an untouched value has no rounding to allow for.
    EXPECT_EQ(2.5, m_poConfig->ToLinearUnit(2.5));
    EXPECT_EQ(2.5, m_poConfig->ToAngularUnit(2.5, 5));
    // One report for the linear code 9 and one for the angular code 5.
    EXPECT_EQ(2UL, UTL::GetAssertionCount());
    UTL::ClearAssertionReports();
}

TEST_F(BaseConfigTest, TheRecordReadsBackAndOnlyInItsOwnSet)
{
    m_poConfig->SetDataFlags(0x2A5);
    m_poConfig->SetExportDir(EXP::BaseConfigModelC::ED_SameAsJob);
    m_poConfig->SetOutputDevice(16);
    ABL::DMPointFilterSettingC& oFilter = m_poConfig->GetPointFilter();
    oFilter.SetKind(ABL::DMPointFilterSettingC::FK_Radius);
    for (int n = 1; n <= 5; ++n)
    {
        oFilter.SetInt(n, n * 10);
        oFilter.SetText(n, StringC::Format(L"t%d", n));
    }
    // Too large for 16 bits: cut to that width it would come back as 4464.
    oFilter.SetInt(3, 70000);
    for (int n = 1; n <= 3; ++n)
    {
        // An eighth has an exact binary form, so the values read back can be compared without a
        // tolerance.
        oFilter.SetReal(n, n + 0.125);
    }
    {
        // The writer ends with this block, before the reader is made, so the two share nothing but
        // the stored record.
        EXP::BaseConfigControllerC oController(m_poConfig, 14099, 2);
        ASSERT_TRUE(oController.StoreConfigData());
    }
    GUI::ModelHandlerC oHolder;
    // A second model with default values, so what it holds after the reload came from the record.
    auto* poBack = new PlainConfigModelC();
    ASSERT_TRUE(oHolder.SetModel(poBack));
    EXP::BaseConfigControllerC oReader(poBack, 14099, 2);
    ASSERT_TRUE(oReader.ReloadConfigData());
    EXPECT_EQ(0x2A5UL, poBack->GetDataFlags());
    EXPECT_EQ(EXP::BaseConfigModelC::ED_SameAsJob, poBack->GetExportDir());
    EXPECT_EQ(16UL, poBack->GetOutputDevice());
    const ABL::DMPointFilterSettingC& oRead = poBack->GetPointFilter();
    EXPECT_EQ(ABL::DMPointFilterSettingC::FK_Radius, oRead.GetKind());
    for (int n = 1; n <= 5; ++n)
    {
        EXPECT_EQ(n == 3 ? 70000 : n * 10, oRead.GetInt(n)) << n;
        EXPECT_EQ(StringC::Format(L"t%d", n).ToUtf8(), oRead.GetText(n).ToUtf8()) << n;
    }
    for (int n = 1; n <= 3; ++n)
    {
        EXPECT_EQ(n + 0.125, oRead.GetReal(n)) << n;
    }
    // The sixth integer is not part of the record.
    EXPECT_EQ(0, oRead.GetInt(6));

    // A controller of another set reads and writes none of it.
    GUI::ModelHandlerC oForeignHolder;
    auto* poForeign = new PlainConfigModelC();
    ASSERT_TRUE(oForeignHolder.SetModel(poForeign));
    // The model itself still carries number 2; the 3 given to the controller decides which set is
    // used.
    EXP::BaseConfigControllerC oForeign(poForeign, 14099, 3);
    // Finding no record is no failure: the reload returns true and leaves the defaults standing.
    EXPECT_TRUE(oForeign.ReloadConfigData());
    EXPECT_EQ(0x007UL, poForeign->GetDataFlags());
    EXPECT_EQ(1UL, poForeign->GetOutputDevice());
    poForeign->SetDataFlags(0x001);
    ASSERT_TRUE(oForeign.StoreConfigData());
    ConfigSetArchiveC oArchive(14099, 2);
    ASSERT_TRUE(oArchive.IsOpen());
    unsigned long ulFirst = 0;
    EXPECT_FALSE(oArchive.ReadULong(ulFirst));
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}

TEST_F(BaseConfigTest, F4OpensThePointFilterWhoseF1KeepsIt)
{
    auto* poApplication = new GUI::ApplicationC();
    // The page works on the same model that the fixture's handler holds, so the test can look at
    // the settings directly.
    auto* poPage = new EXP::BaseConfigExportControllerC(m_poConfig);
    ASSERT_TRUE(poApplication->AddController(1, poPage, true));
    GUI::AppManagerC::Instance().StartApplication(poApplication, 14099);
    GUI::AppManagerC::Instance().DispatchEvents();
    // Set before the filter opens, so that opening and F1 both have a value they could lose.
    m_poConfig->GetPointFilter().SetText(1, L"A*");
    Press(GUI::KeyC::Function(GUI::FKEY_F4));
    ASSERT_NE(nullptr, poPage->GetController(EXP::BaseConfigExportControllerC::CTL_PointFilter));
    // The filter must be the active controller, or the F1 that follows would not go to it.
    EXPECT_EQ(poPage->GetController(EXP::BaseConfigExportControllerC::CTL_PointFilter), poPage->GetActiveController());
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    // F1 takes the filter off the page, which frees its id for the next F4.
    EXPECT_EQ(nullptr, poPage->GetController(EXP::BaseConfigExportControllerC::CTL_PointFilter));
    EXPECT_EQ("A*", m_poConfig->GetPointFilter().GetText(1).ToUtf8());
    // Opened again, it is a filter anew over the same setting.
    Press(GUI::KeyC::Function(GUI::FKEY_F4));
    EXPECT_NE(nullptr, poPage->GetController(EXP::BaseConfigExportControllerC::CTL_PointFilter));
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}
} // namespace
