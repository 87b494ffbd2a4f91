#include "ABL/CommandFactoryContainerC.h"
#include "THP_Application.h"
#include "THP_ConfigModel.h"
#include "THP_HptSurvey.h"
#include "THP_Model.h"
#include "ThpJobFixture.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <memory>

namespace
{
class ApplicationTest : public ThpJobFixture
{
protected:
    void TearDown() override
    {
        TPI::MeasConfigC::SetCurrent(0.0F);
        ThpJobFixture::TearDown();
    }
};

// The survey measures the reflectors' centres: the instrument's reflector height is 0 while
// the application lives, and the surveyor's own once it is gone.
TEST_F(ApplicationTest, TheReflectorHeightIsZeroWhileItRunsAndGivenBackAfter)
{
    TPI::MeasConfigC::SetCurrent(1.6F);
    auto poApplication = std::make_unique<THP::THPApplicationC>();
    EXPECT_EQ(0.0F, TPI::MeasConfigC().GetReflectorHeight());
    EXPECT_EQ(1.6F, poApplication->GetThpModel()->GetSavedReflHeight());
    EXPECT_EQ(3, poApplication->GetThpModel()->GetPointsVecSize());
    EXPECT_TRUE(poApplication->GetThpModel()->IsNewApplNeeded());
    EXPECT_TRUE(poApplication->GetThpModel()->GetConfigModel()->m_bInstrCanPosition);
    poApplication.reset();
    EXPECT_EQ(1.6F, TPI::MeasConfigC().GetReflectorHeight());
}

// A height set on the instrument while the survey runs is cleared by each measuring key
// and is the one given back at the end.
TEST_F(ApplicationTest, EachMeasuringKeyClearsAHeightSetMeanwhileAndTheEndGivesThatBack)
{
    auto poApplication = std::make_unique<THP::THPApplicationC>();
    THP::THPModelC* poModel = poApplication->GetThpModel();
    poModel->SetActRefl(1);
    auto poSurvey = std::make_unique<THP::HptSurveyControllerC>(poModel);
    const std::pair<const char*, void (THP::HptSurveyControllerC::*)()> aKeys[] = {
        {"F1", &THP::HptSurveyControllerC::OnF1Pressed}, {"F2", &THP::HptSurveyControllerC::OnF2Pressed}};
    float fHeight = 1.0F;
    for (const auto& [pszKey, pmfKey] : aKeys)
    {
        SCOPED_TRACE(pszKey);
        fHeight += 0.25F;
        TPI::MeasConfigC::SetCurrent(fHeight);
        (poSurvey.get()->*pmfKey)();
        EXPECT_EQ(0.0F, TPI::MeasConfigC().GetReflectorHeight());
        EXPECT_EQ(fHeight, poModel->GetSavedReflHeight());
        poSurvey->StopMeasurement();
    }
    poSurvey.reset();
    poApplication.reset();
    EXPECT_EQ(1.5F, TPI::MeasConfigC().GetReflectorHeight());
}

// The turn to reflector 3 is offered by an instrument that searches or locks the prism.
TEST_F(ApplicationTest, TheInstrumentCanTurnWithThePrismSearchOrTheLock)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    const struct
    {
        bool bSearch;
        bool bLock;
    } aCases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : aCases)
    {
        oInstrument.SetCapability(TPI::SimulatedInstrumentC::CAP_PrismSearch, c.bSearch);
        oInstrument.SetCapability(TPI::SimulatedInstrumentC::CAP_PrismLock, c.bLock);
        const THP::THPApplicationC oApplication;
        EXPECT_EQ(c.bSearch || c.bLock, oApplication.GetThpModel()->GetConfigModel()->m_bInstrCanPosition);
    }
    oInstrument.SetCapability(TPI::SimulatedInstrumentC::CAP_PrismSearch, true);
    oInstrument.SetCapability(TPI::SimulatedInstrumentC::CAP_PrismLock, true);
}

TEST_F(ApplicationTest, TheLibraryRegistersTheCommandOf10160)
{
    EXPECT_NE(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(THP::THPApplicationC::APP_ID));
}

// A change of the measurement job asks for a new application record before the next reflector.
TEST_F(ApplicationTest, AnotherMeasurementJobNeedsANewApplicationRecord)
{
    auto poApplication = std::make_unique<THP::THPApplicationC>();
    THP::THPModelC* poModel = poApplication->GetThpModel();
    poModel->SetNewApplNeeded(false);
    ABL::AppSystemInfoC::Instance()->NotifyJobChanged(ABL::AppSystemInfoC::JM_MeasJob + 1);
    EXPECT_FALSE(poModel->IsNewApplNeeded()) << "another kind of job";
    ABL::AppSystemInfoC::Instance()->NotifyJobChanged(ABL::AppSystemInfoC::JM_MeasJob);
    EXPECT_TRUE(poModel->IsNewApplNeeded());
}
} // namespace
