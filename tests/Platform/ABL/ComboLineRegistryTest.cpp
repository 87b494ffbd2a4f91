// The registry of dialog lines: the framework's own lines made for a survey model, lines
// of add-on items by (item, application), and ids it does not know.
#include "ABL/AppSystemInfoC.h"
#include "ABL/ComboLineFactoryI.h"
#include "ABL/SurveyModelC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ModelHandlerC.h"
#include "TPI/InstrumentSetupC.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// There is one registry for the whole process, so what a test registers must be gone again when
// that test ends.
ABL::AppSystemInfoC* Info()
{
    return ABL::AppSystemInfoC::Instance();
}

// A survey model with a position, as the total station's is.
class PositionSurveyModelC : public ABL::SurveyModelC, public ABL::SurveyModelPositionI
{
public:
    SensorData::PositionC GetPositionRecord() const override { return m_oPosition; }
    void SetPositionRecord(const SensorData::PositionC& oPosition) override { m_oPosition = oPosition; }
    OBS::SubjectC& GetPositionSubject() override { return m_oPositionSubject; }

private:
    SensorData::PositionC m_oPosition;
    // Changes of position are announced here, apart from the model's own subject; a line that
    // shows the position has to listen to this one.
    OBS::SubjectC m_oPositionSubject;
};

// A line of an add-on item.
class TunnelOffsetLineC : public GUI::ComboLineCtrlC, public GUI::ModelHandlerC
{
public:
    TunnelOffsetLineC() : GUI::ComboLineCtrlC(IC_Distance) {}
};

// Gives each test a new survey model and no measurement configuration.
class ComboLineRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The labels checked below come from these texts, so they have to be loaded before any
        // line is made.
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // The holder is given the model, and the fixture keeps only a plain pointer to it that it
        // never deletes.
        m_poModel = new PositionSurveyModelC();
        m_oHolder.SetModel(m_poModel);
        // The measurement configuration is shared by the whole process. It is cleared before and
        // after each test, so that no reflector height is carried from one to another.
        TPI::MeasConfigC::ClearCurrent();
    }
    void TearDown() override { TPI::MeasConfigC::ClearCurrent(); }
    // The registry returns a plain pointer that the caller has to delete; the unique_ptr takes
    // care of that. For an unknown id it simply holds null.
    std::unique_ptr<GUI::ComboLineCtrlC> Create(unsigned short unLineId, unsigned short unApplId = 10040) const
    {
        return std::unique_ptr<GUI::ComboLineCtrlC>(Info()->CreateComboLine(unLineId, unApplId, m_poModel));
    }

    PositionSurveyModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
};

TEST_F(ComboLineRegistryTest, TheFrameworkLinesAreMadeForASurveyModelAndAnyApplication)
{
    // Each row is tried with three applications, 0 among them, and must give the same line each
    // time: the framework's lines do not depend on who asks.
    struct CaseS
    {
        unsigned short unLineId;
        short nInputType;
        const wchar_t* pszLabel;
        GUI::BaseCtrlC::CtrlStateE eState;
    };
    const CaseS aCases[] = {{150, GUI::ComboLineCtrlC::IC_String, L"Point Id", GUI::BaseCtrlC::CS_ReadWrite},
                            {321, GUI::ComboLineCtrlC::IC_Distance, L"Refl. Ht", GUI::BaseCtrlC::CS_ReadWrite},
                            {240, GUI::ComboLineCtrlC::IC_Distance, L"Ant. Ht", GUI::BaseCtrlC::CS_FocusUnable},
                            {154, GUI::ComboLineCtrlC::IC_Distance, L"3D CQ", GUI::BaseCtrlC::CS_FocusUnable}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.unLineId);
        for (const unsigned short unApplId : {0, 10040, 12050})
        {
            std::unique_ptr<GUI::ComboLineCtrlC> poLine = Create(oCase.unLineId, unApplId);
            ASSERT_NE(nullptr, poLine);
            EXPECT_EQ(oCase.unLineId, poLine->GetId());
            EXPECT_EQ(oCase.nInputType, poLine->GetInputType());
            EXPECT_EQ(StringC(oCase.pszLabel), poLine->GetLabel());
            EXPECT_EQ(oCase.eState, poLine->GetCtrlState());
            // The line's control type says nothing about models, so the cast goes across to its
            // other base. It throws if a line has no such base, which fails the test too.
            EXPECT_EQ(m_poModel, dynamic_cast<GUI::ModelHandlerC&>(*poLine).GetModel());
        }
    }
    EXPECT_EQ(nullptr, Info()->CreateComboLine(151, 10040, m_poModel)) << "an id the registry does not know";
    EXPECT_EQ(nullptr, Info()->GetComboLineFactory(151, 0));
}

TEST_F(ComboLineRegistryTest, ThePointIdLineShowsTheModelsIdAndTakesOneToMeasureAgain)
{
    m_poModel->SetPointId(L"P17");
    std::unique_ptr<GUI::ComboLineCtrlC> poLine = Create(150);
    EXPECT_EQ(StringC(L"P17"), poLine->GetShownText());
    // The new id is expected on the line once the model's subject has announced the change, which
    // the test does itself.
    m_poModel->SetPointId(L"P18");
    m_poModel->GetSubject().Notify(ABL::SurveyModelC::EVT_DataChanged, 1);
    EXPECT_EQ(StringC(L"P18"), poLine->GetShownText());

    ASSERT_TRUE(poLine->OnTextEntered(L"P3"));
    EXPECT_EQ(StringC(L"P3"), m_poModel->GetPointId());
    // A refused entry must not touch the model either: P3 is still there afterwards.
    EXPECT_FALSE(poLine->OnTextEntered(L"")) << "a point has an id";
    EXPECT_EQ(StringC(L"P3"), m_poModel->GetPointId());
}

TEST_F(ComboLineRegistryTest, TheReflectorHeightLineFollowsTheMeasurementConfiguration)
{
    std::unique_ptr<GUI::ComboLineCtrlC> poLine = Create(321);
    EXPECT_EQ(StringC(), poLine->GetShownText()) << "no measurement configuration yet";
    // Set outside the model, so the notification that follows is what makes the line read the
    // configuration again.
    TPI::MeasConfigC::SetCurrent(1.5F);
    m_poModel->GetSubject().Notify(ABL::SurveyModelC::EVT_DataChanged, 1);
    EXPECT_EQ(StringC(L"1.500"), poLine->GetShownText());

    ASSERT_TRUE(poLine->OnTextEntered(L"2.25"));
    // A newly made MeasConfigC reads the configuration in force, so this shows that the entry went
    // further than the line's own text.
    EXPECT_FLOAT_EQ(2.25F, TPI::MeasConfigC().GetReflectorHeight());
    // A negative height is not the configuration's: the height in force is shown again.
    poLine->OnTextEntered(L"-1");
    EXPECT_FLOAT_EQ(2.25F, TPI::MeasConfigC().GetReflectorHeight());
    EXPECT_EQ(StringC(L"2.250"), poLine->GetShownText());
}

TEST_F(ComboLineRegistryTest, TheCoordinateQualityIsShownForA3DPositionOnly)
{
    std::unique_ptr<GUI::ComboLineCtrlC> poLine = Create(154);
    EXPECT_EQ(StringC(), poLine->GetShownText());
    m_poModel->SetPositionRecord(SensorData::PositionC(100.0, 200.0, 10.0, 3, 0));
    // Sent through the position subject; the model's own subject stays silent in this test.
    m_poModel->GetPositionSubject().Notify(1, 0);
    EXPECT_EQ(StringC(L"0.000"), poLine->GetShownText());
    // Going from three dimensions to two has to clear the value already shown, not just keep a new
    // one from appearing.
    m_poModel->SetPositionRecord(SensorData::PositionC(100.0, 200.0, 10.0, 2, 0));
    m_poModel->GetPositionSubject().Notify(1, 0);
    EXPECT_EQ(StringC(), poLine->GetShownText());
}

TEST_F(ComboLineRegistryTest, AnAddOnsLineIsKnownWhileItsFactoryIsRegistered)
{
    {
        // Registration lasts as long as the object: it is known from here on and gone after the
        // closing brace. The arguments include the line id 328, the text token 814 and the
        // application 10130.
        const ABL::ComboLineFactoryC<TunnelOffsetLineC, 328, 814, 0, 10130> oFactory;
        const ABL::ComboLineFactoryI* poFactory = Info()->GetComboLineFactory(328, 10130);
        ASSERT_EQ(&oFactory, poFactory);
        EXPECT_EQ(814u, poFactory->GetTextTok());
        EXPECT_EQ(nullptr, Info()->GetComboLineFactory(328, 12050)) << "an add-on item is known per application";

        std::unique_ptr<GUI::ComboLineCtrlC> poLine = Create(328, 10130);
        ASSERT_NE(nullptr, dynamic_cast<TunnelOffsetLineC*>(poLine.get()));
        EXPECT_EQ(328, poLine->GetId());
        EXPECT_EQ(m_poModel, dynamic_cast<GUI::ModelHandlerC&>(*poLine).GetModel());

        // An application's own line of a framework id answers for that application only.
        const ABL::ComboLineFactoryC<TunnelOffsetLineC, 150, 815, 0, 10130> oOwnPointLine;
        EXPECT_NE(nullptr, dynamic_cast<TunnelOffsetLineC*>(Create(150, 10130).get()));
        // Application 10040 does get a line for 150, but the framework's own one, so it is the
        // cast that gives null here.
        EXPECT_EQ(nullptr, dynamic_cast<TunnelOffsetLineC*>(Create(150, 10040).get()));
        // Removal has to name the factory that is registered for the id and application. A
        // different one is refused and the registration stays.
        EXPECT_FALSE(Info()->RemoveComboLineFactory(328, 10130, &oOwnPointLine)) << "not its registration";
    }
    EXPECT_EQ(nullptr, Info()->GetComboLineFactory(328, 10130));
    EXPECT_EQ(nullptr, Create(328, 10130));
    // Once the application's own factory for 150 is gone, the framework's line shows through again
    // instead of leaving a gap.
    EXPECT_NE(nullptr, Create(150, 10130)) << "the framework's line again";
}
} // namespace

namespace
{
// The factory of a library that two builds of an application carry: it answers for the
// model of its own build only (and for a question without a model).
class BuildLineFactoryC : public ABL::ComboLineFactoryC<TunnelOffsetLineC, 328, 814, 0, 10130>
{
public:
    explicit BuildLineFactoryC(const GUI::ModelC* poOwnModel) : m_poOwnModel(poOwnModel) {}
    // Two factories may be registered for the same id and application; this answer decides between
    // them. With no model to go by, either of them accepts.
    bool Serves(const GUI::ModelC* poModel) const override { return poModel == nullptr || poModel == m_poOwnModel; }

private:
    // Used only for comparing addresses; the model is neither read nor owned through it.
    const GUI::ModelC* m_poOwnModel;
};

TEST_F(ComboLineRegistryTest, EachBuildOfAnAddOnGetsTheLinesOfItsOwnCopy)
{
    // Each model gets a holder of its own, separate from the fixture's, so all three models exist
    // side by side during the lookups.
    GUI::ModelHandlerC oOtherHolder;
    auto* poOtherModel = new PositionSurveyModelC();
    oOtherHolder.SetModel(poOtherModel);
    const BuildLineFactoryC oFirst(m_poModel);
    const BuildLineFactoryC oSecond(poOtherModel);
    EXPECT_EQ(&oFirst, Info()->GetComboLineFactory(328, 10130, m_poModel)) << "not the one registered last";
    EXPECT_EQ(&oSecond, Info()->GetComboLineFactory(328, 10130, poOtherModel));
    EXPECT_EQ(&oSecond, Info()->GetComboLineFactory(328, 10130)) << "without a model: the one registered last";
    GUI::ModelHandlerC oStrangerHolder;
    auto* poStranger = new PositionSurveyModelC();
    oStrangerHolder.SetModel(poStranger);
    // A model that neither factory serves gets null, with no falling back to the one registered
    // last.
    EXPECT_EQ(nullptr, Info()->GetComboLineFactory(328, 10130, poStranger)) << "neither serves another build's model";
    // Create passes the fixture's model, so the line has to come from oFirst although oSecond was
    // registered after it.
    std::unique_ptr<GUI::ComboLineCtrlC> poLine = Create(328, 10130);
    ASSERT_NE(nullptr, poLine);
    EXPECT_EQ(m_poModel, dynamic_cast<GUI::ModelHandlerC&>(*poLine).GetModel());
}
} // namespace
