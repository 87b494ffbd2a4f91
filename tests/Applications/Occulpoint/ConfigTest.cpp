/*
 * Drives the rod settings page through its controller and compares what the page shows, which
 * message boxes appear and what reaches the configuration model. A test prepares the model, builds
 * the controller over it, then selects and types on the dialog's lines as a user would. Pressing
 * F1 is the point where typed values are either refused with a message or copied to the model. The
 * last test leaves the page aside and sends the settings through the stored archive into a second
 * model.
 */
#include "Common/ConfigSetArchiveC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "THP_ConfigController.h"
#include "THP_ConfigDialog.h"
#include "ThpModelFixture.h"

#include <memory>

namespace
{
using THP::ConfigControllerC;
using THP::ConfigDialogC;

// The controller is not built in SetUp, so that a test can change the configuration first.
class ConfigTest : public ThpModelFixture
{
protected:
    // Gives null when the id belongs to no combo line. The callers use the result unchecked, so
    // pass only ids of such lines.
    GUI::ComboLineCtrlC* Line(long lId) const
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(m_poController->GetConfigDialog()->GetCtrl(lId));
    }
    // Only for lines with a distance input. The value stays on the page until F1 is pressed.
    void Type(long lId, double dValue) const { Line(lId)->GetDistanceInputCtrl()->SetValue(dValue); }
    // On a repeated call the new controller is built before the old one is destroyed, so both
    // exist for a moment over the same model.
    void MakeController() { m_poController = std::make_unique<ConfigControllerC>(m_poModel); }

    std::unique_ptr<ConfigControllerC> m_poController;
};

TEST_F(ConfigTest, AFreshConfigurationHasTheFactorySettingsAndEmptyDistances)
{
    MakeController();
    EXPECT_EQ(0.02, m_poConfig->m_dMeasToler);
    EXPECT_TRUE(m_poConfig->m_bDelAuxPoints);
    EXPECT_EQ(2, m_poConfig->m_nNoOfRefl);
    EXPECT_FALSE(m_poConfig->m_bAutoPosRefl3);
    EXPECT_TRUE(m_poConfig->IsRodGeometryIncomplete());
    for (long lLine : {ConfigDialogC::LINE_RodLength, ConfigDialogC::LINE_DistR1R2, ConfigDialogC::LINE_DistR1R3})
    {
        EXPECT_TRUE(Line(lLine)->GetDistanceInputCtrl()->IsEmpty());
    }
    // With the default of two reflectors there is no third one to measure to or turn to.
    EXPECT_FALSE(Line(ConfigDialogC::LINE_DistR1R3)->IsVisible());
    EXPECT_FALSE(Line(ConfigDialogC::LINE_AutoPosRefl3)->IsVisible());
}

// F1 checks the rod as the page shows it and names the first rule it breaks, with the focus
// on its line; the page stays and nothing is taken over until all hold.
TEST_F(ConfigTest, ContinueChecksTheRodGeometry)
{
    // A distance of 0.0 means the line is left empty, and lMessage 0 means the input is accepted.
    struct CaseS
    {
        short nReflectors;
        double dLength;
        double d12;
        double d13;
        long lMessage;
        long lFocus;
    };
    // A missing value gives 5305 with the focus on the rod length, even if another line is the
    // empty one. Equal values are refused too: 1.2 for both length and R1R2 gives 5310, and 1.0
    // for both R1R2 and R1R3 gives 5304. With 1.5, 1.0 and 0.5 all rules hold.
    const CaseS aCases[] = {
        {2, 0.0, 0.0, 0.0, 5305, ConfigDialogC::LINE_RodLength},
        {2, 1.5, 0.0, 0.0, 5305, ConfigDialogC::LINE_RodLength},
        {2, 1.2, 1.2, 0.0, 5310, ConfigDialogC::LINE_RodLength},
        {3, 1.5, 1.0, 0.0, 5305, ConfigDialogC::LINE_RodLength},
        {3, 1.5, 1.0, 1.0, 5304, ConfigDialogC::LINE_DistR1R2},
        {3, 1.5, 1.0, 0.5, 0, 0},
        {2, 2.0, 1.0, 0.0, 0, 0},
    };
    for (const CaseS& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.nReflectors << " " << c.dLength << " " << c.d12 << " " << c.d13);
        // Needed because an accepted case leaves its values in the model: the last case expects
        // 0.0 for R1R3, where the one before stored 0.5.
        m_poConfig->SetDefaults();
        MakeController();
        m_vBoxes.clear();
        // The selection is an index, not a count: 0 stands for two reflectors, 1 for three.
        Line(ConfigDialogC::LINE_NoOfRefl)->OnSelect(c.nReflectors == 3 ? 1 : 0);
        if (c.dLength != 0.0) Type(ConfigDialogC::LINE_RodLength, c.dLength);
        if (c.d12 != 0.0) Type(ConfigDialogC::LINE_DistR1R2, c.d12);
        if (c.d13 != 0.0) Type(ConfigDialogC::LINE_DistR1R3, c.d13);
        m_poController->OnF1Pressed();
        if (c.lMessage == 0)
        {
            EXPECT_TRUE(m_vBoxes.empty());
            EXPECT_EQ(c.nReflectors, m_poConfig->m_nNoOfRefl);
            EXPECT_EQ(c.dLength, m_poConfig->m_dRodLength);
            EXPECT_EQ(c.d12, m_poConfig->m_dDistR1R2);
            EXPECT_EQ(c.d13, m_poConfig->m_dDistR1R3);
            continue;
        }
        ASSERT_EQ(1u, m_vBoxes.size());
        EXPECT_EQ(c.lMessage, m_vBoxes[0].lNumber);
        EXPECT_EQ(c.lFocus, m_poController->GetConfigDialog()->GetFocusCtrl()->GetId());
        EXPECT_EQ(0.0, m_poConfig->m_dRodLength) << "nothing taken over";
    }
}

// Line 8 follows the number of reflectors chosen; line 5 also needs an instrument that can
// turn itself.
TEST_F(ConfigTest, TheReflectorLinesFollowTheChoiceAndTheInstrument)
{
    // Going back to two reflectors must hide both lines even when the instrument can position.
    for (bool bCanPosition : {false, true})
    {
        m_poConfig->m_bInstrCanPosition = bCanPosition;
        MakeController();
        m_poController->GetConfigDialog()->OnDialogActivated();
        Line(ConfigDialogC::LINE_NoOfRefl)->OnSelect(1);
        EXPECT_TRUE(Line(ConfigDialogC::LINE_DistR1R3)->IsVisible());
        EXPECT_EQ(bCanPosition, Line(ConfigDialogC::LINE_AutoPosRefl3)->IsVisible());
        Line(ConfigDialogC::LINE_NoOfRefl)->OnSelect(0);
        EXPECT_FALSE(Line(ConfigDialogC::LINE_DistR1R3)->IsVisible());
        EXPECT_FALSE(Line(ConfigDialogC::LINE_AutoPosRefl3)->IsVisible());
    }
}

// The settings stored read back exactly in a new run; a cut archive gives the factory
// settings and keeps what the instrument can do.
TEST_F(ConfigTest, TheArchiveRoundTripsAndACutOneGivesTheDefaults)
{
    // Every value set below differs from its factory setting, so one lost on the way would show.
    MakeController();
    m_poConfig->m_dMeasToler = 0.005;
    m_poConfig->m_bDelAuxPoints = false;
    m_poConfig->m_nNoOfRefl = 3;
    m_poConfig->m_bAutoPosRefl3 = true;
    m_poConfig->m_dRodLength = 2.1;
    m_poConfig->m_dDistR1R2 = 1.3;
    m_poConfig->m_dDistR1R3 = 0.7;
    ASSERT_TRUE(m_poController->StoreConfigData());

    THP::ConfigModelC* poFresh = new THP::ConfigModelC();
    THP::THPModelC* poFreshModel = new THP::THPModelC(poFresh);
    GUI::ModelHandlerC oHolder;
    oHolder.SetModel(poFreshModel);
    // Constructing the controller is enough to load the stored settings; no reload is called
    // before the checks.
    ConfigControllerC oReader(poFreshModel);
    EXPECT_EQ(0.005, poFresh->m_dMeasToler);
    EXPECT_FALSE(poFresh->m_bDelAuxPoints);
    EXPECT_EQ(3, poFresh->m_nNoOfRefl);
    EXPECT_TRUE(poFresh->m_bAutoPosRefl3);
    EXPECT_EQ(2.1, poFresh->m_dRodLength);
    EXPECT_EQ(1.3, poFresh->m_dDistR1R2);
    EXPECT_EQ(0.7, poFresh->m_dDistR1R3);

    {
        // Carries the current version number but ends after one string and one number, so it is
        // the length that makes it unusable. The block closes the archive before it is read back.
        ConfigSetArchiveC oCut(10160, 0, ConfigSetArchiveC::MODE_Write);
        oCut.SetVersionNumber(poFresh->GetVersionNumber());
        oCut.WriteString(StringC());
        oCut.WriteDouble(0.5);
        ASSERT_TRUE(oCut.Store());
    }
    // Set by hand to show that falling back to the defaults leaves it alone. The other fields
    // still hold the values loaded above, such as 0.005 and 3, so the defaults seen below come
    // from this reload.
    poFresh->m_bInstrCanPosition = true;
    ASSERT_TRUE(oReader.ReloadConfigData());
    // Neither the old 0.005 nor the 0.5 from the cut archive may remain.
    EXPECT_EQ(0.02, poFresh->m_dMeasToler);
    EXPECT_EQ(2, poFresh->m_nNoOfRefl);
    EXPECT_EQ(0.0, poFresh->m_dRodLength);
    EXPECT_TRUE(poFresh->m_bInstrCanPosition);
}
} // namespace
