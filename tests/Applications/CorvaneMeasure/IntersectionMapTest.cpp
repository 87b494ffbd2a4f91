// Staking a crossing of the stringline with the second line from the extras menu: the
// messages when there is none to stake, one crossing staked at once, the map of several,
// choosing in its list or on its flags, F1 and the back key.
#include "../CorvaneRoad/RoadTestSupport.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/CommandFactoryI.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GMP/CircularArcC.h"
#include "GMP/MultipointCurveC.h"
#include "CV_ExtraMenuCommandTable.h"
#include "CV_IntersectionMap.h"
#include "CV_StringlineSetoutMethod.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
using Map = CV::IntersectionMapControllerC;
using NamesT = std::vector<std::string>;
constexpr long LINES_APPL_TYPE = 12050;

GUI::AppManagerC& Manager()
{
    return GUI::AppManagerC::Instance();
}

// The second line G through plan points.
GMP::RefCountPtrC<CV::RoadStringlineC> SecondLine(const std::vector<GMP::Point3DC>& vecPoints)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    // UseLayer selects the second line by this id, so the two must agree.
    spLine->SetUniqueId(3);
    spLine->SetStringlineName("G");
    auto* poCurve = new GMP::MultipointCurveC();
    poCurve->SetFromPoint(vecPoints.front());
    // The points between the first and the last go in as a range, so at least two points are
    // needed; with exactly two the range is empty.
    poCurve->AddPoints(std::vector<GMP::Point3DC>(vecPoints.begin() + 1, vecPoints.end() - 1));
    poCurve->SetToPoint(vecPoints.back());
    EXPECT_TRUE(spLine->AddHorizontalElement(*poCurve));
    delete poCurve;
    // The height profile is flat at 51.0 over the whole line. It comes after the plan element
    // because it needs the line's length.
    EXPECT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 51.0), GMP::Point3DC(spLine->GetLength(), 51.0))));
    return spLine;
}

// The stake stringline method on a centreline (id 1, 100 m along the easting axis) and
// the stringline (id 2) 3 m right of it, 200 m long.
class IntersectionMapTest : public RoadTest::RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        auto* poConfig = new CorvaneTest::FakeConfigC(LINES_APPL_TYPE);
        poConfig->m_oMethods.AddSetoutMethod(new CV::StakeStringlineSetoutMethodC());
        ASSERT_TRUE(Container()->AddConfig(poConfig));
        ASSERT_TRUE(Container()->SetActiveConfig(LINES_APPL_TYPE));
        ASSERT_TRUE(poConfig->m_oMethods.SetActiveSetoutMethod(1));
        // Method() goes through the container to the active configuration's active method, so both
        // have to be set before this call.
        ASSERT_TRUE(Method()->Activate());
        m_poFactory = ABL::CommandFactoryContainerC::Instance()->GetFactory(CV::ExtrasCommandId(CV::XC_IntersectionMap));
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The order matters: applications go first, and pending events are run while the method
        // and configuration the map works on still exist. The method is found through the active
        // configuration, so it is deactivated before that is destroyed. Then the base fixture gets
        // its own configuration back.
        Manager().DeleteApplications();
        Manager().DispatchEvents();
        Method()->Deactivate();
        Container()->DestroyConfig(LINES_APPL_TYPE);
        Container()->SetActiveConfig(TEST_APPL_TYPE);
        RoadFixture::TearDown();
    }
    // Puts the lines into a fresh layer and selects them. Without a second line the stringline is
    // chosen for both roles, so it is set against itself. With ulStringline 1 the centreline is
    // the stringline.
    void UseLayer(const std::optional<GMP::RefCountPtrC<CV::RoadStringlineC>>& oSecond, std::uint32_t ulStringline = 2)
    {
        std::vector<GMP::RefCountPtrC<CV::RoadStringlineC>> vecLines{RoadTest::MakeLine(1, 0.0, 100.0, 50.0),
                                                                     RoadTest::MakeLine(2, 3.0, 200.0, 50.2)};
        if (oSecond)
        {
            vecLines.push_back(*oSecond);
        }
        m_spLayer = RoadTest::MakeLayer(vecLines, 1);
        ObjectWizard()->GetData()->m_oLayerCollection.Clear();
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
        ObjectWizard()->SetProj2ndLine(true);
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(ulStringline, CV::ElementIdentityC::SD_RoadJob),
                                                    CV::ObjectWizardModelC::LINE_Mid));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(
            CV::ElementIdentityC(oSecond ? 3 : ulStringline, CV::ElementIdentityC::SD_RoadJob), CV::ObjectWizardModelC::LINE_2nd));
        Model()->SetBool(CV::MVI_ApplyDefHgt, false);
        // Chainage 10 and index 7 are values that no crossing in these tests gives. If they are
        // still there afterwards, nothing was staked.
        Model()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(10.0));
        Model()->SetLong(CV::MVI_IdxIntRes, 7);
    }
    // The map as the command starts it.
    Map* Open()
    {
        auto* poApplication = new GUI::ApplicationC();
        m_poMap = new Map();
        // The application gets the map as its controller, and TearDown deletes the applications,
        // so the fixture does not delete the map itself.
        EXPECT_TRUE(poApplication->AddController(1, m_poMap, true));
        Manager().StartApplication(poApplication, CV::ExtrasCommandId(CV::XC_IntersectionMap));
        Manager().DispatchEvents();
        return m_poMap;
    }
    ABL::MapDialogC* MapDialog() const
    {
        return dynamic_cast<ABL::MapDialogC*>(m_poMap->GetDialog(Map::MAP_DLG_ID));
    }
    GUI::ComboLineCtrlC* ChoiceLine() const { return m_poMap->GetMapComboLineCtrl(Map::CTRL_Crossing); }
    // Gives each entry as text and id, such as IP_0+025.000=0. The id is the crossing's index in
    // the results, not its place in the list.
    NamesT Entries() const
    {
        NamesT vecNames;
        const GUI::ComboBoxDynCtrlC* poBox = ChoiceLine()->GetComboBoxInputCtrl();
        for (size_t n = 0; n < poBox->GetItemCount(); ++n)
        {
            vecNames.push_back(poBox->GetEntryText(n).ToUtf8() + "=" + std::to_string(poBox->GetItemId(n)));
        }
        return vecNames;
    }
    ABL::GraphicsLayerC& Flags() const
    {
        return *dynamic_cast<ABL::GraphicsLayerC*>(MapDialog()->GetLayer(Map::LID_Crossings));
    }
    // The flags drawn: label = id.
    NamesT FlagLabels() const
    {
        NamesT vecNames;
        for (size_t n = 0; n < Flags().GetDrawingCount(); ++n)
        {
            vecNames.push_back(Flags().GetDrawing(n).strLabel + "=" + std::to_string(Flags().GetDrawing(n).lTag));
        }
        return vecNames;
    }
    unsigned long SelectedFlag() const
    {
        // 0 stands for none or several selected. It cannot be mistaken for a flag, since a flag's
        // id is the crossing's index plus one.
        return Flags().GetSelection().GetItemCount() == 1 ? Flags().GetSelection().GetItem(0)->GetObjectId() : 0;
    }
    // Setting the id in the box is followed by the choice notification, sent by hand, so that the
    // map reacts. A failed assertion leaves just this helper, not the calling test.
    void Choose(short nId)
    {
        ASSERT_TRUE(ChoiceLine()->GetComboBoxInputCtrl()->SetSelectedId(nId));
        ChoiceLine()->GetSubject().Notify(GUI::BaseCtrlC::EVT_ChoiceChanged, Map::CTRL_Crossing);
    }

    static CV::StringlineSetoutMethodC* Method()
    {
        return dynamic_cast<CV::StringlineSetoutMethodC*>(Container()->GetActiveSetoutMethod());
    }
    static CV::SetoutModelC* Model() { return Container()->GetActiveSetoutModel(); }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    ABL::CommandFactoryI* m_poFactory = nullptr;
    // Set by Open and null before. After F1 or Close the tests look at the model, not through this
    // pointer.
    Map* m_poMap = nullptr;
};

TEST_F(IntersectionMapTest, WithoutACrossingToStakeTheSurveyorIsToldAndNoMapOpens)
{
    ASSERT_NE(nullptr, m_poFactory);
    auto* poArc = new GMP::CircularArcC();
    poArc->Create(GMP::Point3DC(70.0, -15.0), GMP::Point3DC(90.0, -15.0), 20.0, false);
    GMP::RefCountPtrC<CV::RoadStringlineC> spArc(new CV::RoadStringlineC());
    spArc->SetUniqueId(3);
    ASSERT_TRUE(spArc->AddHorizontalElement(*poArc));
    delete poArc;
    // The parallel line lies at northing 5 and the stringline at -3, so they do not meet. The
    // arc's message has number 0, so its text is what identifies it.
    struct CaseS
    {
        const char* pszCase;
        std::optional<GMP::RefCountPtrC<CV::RoadStringlineC>> oSecond;
        long lNumber;
        const char* pszText;
    } aCases[] = {
        {"no crossing", SecondLine({{0.0, 5.0}, {100.0, 5.0}}), 5504, "does not cross"},
        {"the stringline itself", std::nullopt, 5504, "does not cross"},
        {"an arc", spArc, 0, "other than straights"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        UseLayer(oCase.oSecond);
        m_vecBoxes.clear();
        // IsExecutable does more than answer: with no crossing to stake it shows the message
        // itself and returns false.
        EXPECT_FALSE(m_poFactory->IsExecutable());
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(oCase.lNumber, m_vecBoxes[0].lNumber);
        EXPECT_NE(std::string::npos, m_vecBoxes[0].strText.find(oCase.pszText)) << m_vecBoxes[0].strText;
        EXPECT_EQ(7, Model()->GetLong(CV::MVI_IdxIntRes));
    }
}

TEST_F(IntersectionMapTest, OneCrossingIsStakedAtOnce)
{
    UseLayer(SecondLine({{50.0, 5.0}, {70.0, -15.0}}));
    // False here means there is nothing left to do: the call itself has staked the single
    // crossing, so no map is needed.
    EXPECT_FALSE(m_poFactory->IsExecutable());
    EXPECT_EQ(0, Model()->GetLong(CV::MVI_IdxIntRes));
    // The second line falls 1 m per metre from (50, 5). It meets the stringline, at northing -3,
    // at easting 58, but the centreline, at northing 0, at 55, and that is the chainage staked.
    EXPECT_NEAR(55.0, Model()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
}

TEST_F(IntersectionMapTest, SeveralCrossingsAreFlaggedAndChosenInTheListOrOnTheMap)
{
    // Crossings at 25 and 45 along the stringline, on the centreline at 25 and 45.
    UseLayer(SecondLine({{25.0, 5.0}, {25.0, -10.0}, {45.0, -10.0}, {45.0, 5.0}}));
    ASSERT_TRUE(m_poFactory->IsExecutable());
    ASSERT_NE(nullptr, Open());
    EXPECT_EQ((NamesT{"IP_0+025.000=0", "IP_0+045.000=1"}), Entries());
    // List ids count from 0 and flag ids from 1, so the same crossing is 0 in the list and 1 on
    // the map.
    EXPECT_EQ((NamesT{"IP_0+025.000=1", "IP_0+045.000=2"}), FlagLabels());
    EXPECT_EQ(0, m_poMap->GetSelectedIndex());
    EXPECT_EQ(1u, SelectedFlag());
    Choose(1);
    EXPECT_EQ(2u, SelectedFlag());
    // A tap at the first flag chooses its entry.
    ASSERT_TRUE(MapDialog()->Tap(25.0, -3.0));
    Manager().DispatchEvents();
    EXPECT_EQ(0, ChoiceLine()->GetComboBoxInputCtrl()->GetSelectedId());
    EXPECT_EQ(0, m_poMap->GetSelectedIndex());
    // F1 stakes the crossing chosen.
    Choose(1);
    m_poMap->OnF1Pressed();
    Manager().DispatchEvents();
    EXPECT_EQ(1, Model()->GetLong(CV::MVI_IdxIntRes));
    EXPECT_NEAR(45.0, Model()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
}

TEST_F(IntersectionMapTest, TheBackKeyStakesNothing)
{
    UseLayer(SecondLine({{25.0, 5.0}, {25.0, -10.0}, {45.0, -10.0}, {45.0, 5.0}}));
    ASSERT_TRUE(m_poFactory->IsExecutable());
    ASSERT_NE(nullptr, Open());
    // The other crossing is chosen before leaving, so the unchanged values below show that a
    // choice alone writes nothing to the model.
    Choose(1);
    ASSERT_TRUE(m_poMap->Close(GUI::EC_KEY_ESC));
    Manager().DispatchEvents();
    EXPECT_EQ(7, Model()->GetLong(CV::MVI_IdxIntRes));
    EXPECT_NEAR(10.0, Model()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
}

TEST_F(IntersectionMapTest, ACrossingWithoutAChainageIsNeitherListedNorFlaggedAndTheOthersKeepTheirIndex)
{
    // Three crossings; the middle one's piece meets the centreline only beyond its end.
    UseLayer(SecondLine({{35.0, 5.0}, {40.0, -3.5}, {60.0, -2.5}, {80.0, -20.0}}));
    ASSERT_TRUE(m_poFactory->IsExecutable());
    // The pieces cross northing -3 at eastings of about 39.7, 50 and 60.6. Extended to northing 0
    // they reach about 37.9, 110 and 57.1. The centreline ends at 100, so the middle crossing gets
    // no chainage, yet it keeps its place in the results.
    ASSERT_EQ(3u, Model()->GetIntersectResults(CV::MVI_IntRes2ndLin).GetItemCount());
    ASSERT_NE(nullptr, Open());
    const NamesT vecEntries = Entries();
    ASSERT_EQ(2u, vecEntries.size());
    EXPECT_EQ("=0", vecEntries[0].substr(vecEntries[0].size() - 2));
    EXPECT_EQ("=2", vecEntries[1].substr(vecEntries[1].size() - 2));
    const NamesT vecFlags = FlagLabels();
    ASSERT_EQ(2u, vecFlags.size());
    EXPECT_EQ("=3", vecFlags[1].substr(vecFlags[1].size() - 2));
    // Id 2 is the second entry of the list. Were the entries renumbered without the gap, F1 would
    // stake another crossing than the one named.
    Choose(2);
    EXPECT_EQ(3u, SelectedFlag());
    m_poMap->OnF1Pressed();
    Manager().DispatchEvents();
    // The crossing named is the one staked.
    EXPECT_EQ(2, Model()->GetLong(CV::MVI_IdxIntRes));
    EXPECT_EQ(vecEntries[1].substr(0, vecEntries[1].size() - 2),
              "IP_" + GUI::FormatChainage(Model()->GetChainage(CV::MVI_DefSta).GetDbl(), 0).ToUtf8());
}

TEST_F(IntersectionMapTest, OnTheCentrelineItselfTheCrossingsChainagesAreTheirOwn)
{
    // With the centreline as stringline, the second line's upright pieces meet it at northing 0,
    // so the crossings at 25 and 45 need no further projection.
    UseLayer(SecondLine({{25.0, 5.0}, {25.0, -10.0}, {45.0, -10.0}, {45.0, 5.0}}), 1);
    ASSERT_TRUE(m_poFactory->IsExecutable());
    ASSERT_NE(nullptr, Open());
    EXPECT_EQ((NamesT{"IP_0+025.000=0", "IP_0+045.000=1"}), Entries());
}
} // namespace
