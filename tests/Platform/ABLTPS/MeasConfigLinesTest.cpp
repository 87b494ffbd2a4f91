// The framework's lines of the measurement configuration (322 reflector, 306 EDM mode),
// as the line registry makes them for a total station survey model.
#include "ABL/AppSystemInfoC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "TBL/EdmModeLineC.h"
#include "TBL/ReflectorLineC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
// Checks the reflector and EDM mode lines against the survey model they are made for. A choice in
// a line has to arrive in the model's configuration, and a configuration given to the model has to
// show in the lines. The fixture holds the model for the length of a test and clears the current
// configuration before and after it, because that is static state which would reach into other
// tests.
class MeasConfigLinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TPI::MeasConfigC::ClearCurrent();
        m_poModel = new TBL::SurveyModelC();
        // The model is counted by references. This one belongs to the fixture and is given back in
        // TearDown, after the lines, which are locals of the test body, are gone.
        m_poModel->AddRef();
    }
    void TearDown() override
    {
        m_poModel->Release();
        TPI::MeasConfigC::ClearCurrent();
    }
    std::unique_ptr<GUI::ComboLineCtrlC> Make(unsigned short unLine)
    {
        return std::unique_ptr<GUI::ComboLineCtrlC>(
            ABL::AppSystemInfoC::Instance()->CreateComboLine(unLine, 10090, m_poModel));
    }
    TBL::SurveyModelC* m_poModel = nullptr;
};

TEST_F(MeasConfigLinesTest, AChoiceGoesIntoTheModelsConfigurationAndNotToTheInstrument)
{
    struct CaseS
    {
        unsigned short unLine;
        short nChoice;
    };
    // Choice 1 of the reflector line must come out as the mini prism with its constant of 0.0175,
    // while the mode line takes the EDM mode itself as the choice.
    for (const CaseS& oCase : {CaseS{TBL::ReflectorLineC::LINE_ID, 1}, CaseS{TBL::EdmModeLineC::LINE_ID, TPI::MeasDataC::EM_Averaging}})
    {
        SCOPED_TRACE(oCase.unLine);
        std::unique_ptr<GUI::ComboLineCtrlC> poLine = Make(oCase.unLine);
        ASSERT_NE(nullptr, poLine);
        EXPECT_EQ(oCase.unLine, poLine->GetId());
        ASSERT_TRUE(poLine->OnSelect(oCase.nChoice));
        const TPI::MeasConfigC oConfig = m_poModel->GetConfig();
        if (oCase.unLine == TBL::ReflectorLineC::LINE_ID)
        {
            EXPECT_EQ("Vorta Mini Prism", oConfig.GetReflector().strName.ToUtf8());
            EXPECT_DOUBLE_EQ(0.0175, oConfig.GetReflector().dAddConst);
        }
        else
        {
            EXPECT_EQ(TPI::MeasDataC::EM_Averaging, oConfig.GetEDMMode());
        }
        // SetUp cleared the current configuration, so a new handle finds one only if the choice
        // had been activated. This is what shows that the choice stayed in the model.
        EXPECT_FALSE(TPI::MeasConfigC().IsPresent());
    }
}

TEST_F(MeasConfigLinesTest, TheLinesShowTheConfigurationTheModelIsGiven)
{
    std::unique_ptr<GUI::ComboLineCtrlC> poReflector = Make(TBL::ReflectorLineC::LINE_ID);
    std::unique_ptr<GUI::ComboLineCtrlC> poMode = Make(TBL::EdmModeLineC::LINE_ID);
    // Nothing has been chosen yet, so this is the reflector the line shows by default.
    EXPECT_EQ("Vorta Round Prism", poReflector->GetComboBoxInputCtrl()->GetSelectedText().ToUtf8());
    TPI::MeasConfigC oConfig;
    TPI::MeasConfigC::ReflectorS oTape;
    ASSERT_TRUE(TPI::MeasConfigC::GetReflectorDef(StringC(L"Reflective Tape"), oTape));
    ASSERT_TRUE(oConfig.SetReflector(oTape) && oConfig.SetEDMMode(TPI::MeasDataC::EM_Averaging));
    // Both lines were made before this call. They must follow the model's new configuration
    // without being made again.
    m_poModel->SetConfig(oConfig, false, false);
    EXPECT_EQ("Reflective Tape", poReflector->GetComboBoxInputCtrl()->GetSelectedText().ToUtf8());
    EXPECT_EQ(TPI::MeasDataC::EM_Averaging, poMode->GetComboBoxInputCtrl()->GetSelectedId());
    // A name the instrument does not know is no reflector.
    TPI::MeasConfigC::ReflectorS oUnknown;
    EXPECT_FALSE(TPI::MeasConfigC::GetReflectorDef(StringC(L"Cat's eye"), oUnknown));
}

TEST_F(MeasConfigLinesTest, AModeTheLineDoesNotOfferLeavesTheConfiguration)
{
    std::unique_ptr<GUI::ComboLineCtrlC> poMode = Make(TBL::EdmModeLineC::LINE_ID);
    // A page's own choice (long range, say) is the page's to apply.
    ASSERT_NE(-1, poMode->GetComboBoxInputCtrl()->AddItem(StringC(L"Long range"), 8));
    // The choice is accepted with true although the line leaves the configuration alone, so the
    // return value does not tell whether the mode was changed.
    ASSERT_TRUE(poMode->OnSelect(8));
    EXPECT_EQ(TPI::MeasDataC::EM_Standard, m_poModel->GetConfig().GetEDMMode());
}
} // namespace
