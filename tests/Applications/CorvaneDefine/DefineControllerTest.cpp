// The define controller's common behaviour: its set-up and keys, starting measuring, the
// return from measuring, the configuration notifications, and the define dialog's layer
// line.
#include "DefineTestSupport.h"

#include "CV_LastUsedItem.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "KRT/StringlineC.h"

#include <algorithm>

using namespace DefineTest;

namespace
{
// A define controller whose answers the test sets, with a dialog of the layer line.
class TestDefineControllerC : public CV::DefineControllerC
{
public:
    // The reselect answer comes in through the constructor because Show() has already started the
    // application when a test gets the pointer back. The other answers start as true and can be
    // changed later, since the tests need them only at a key press.
    explicit TestDefineControllerC(bool bReselect = true) : m_bReselect(bReselect)
    {
        // The pointer is kept here as well as in the controller's dialog list, so that tests can
        // read m_nInits and reach the layer line directly.
        m_poDialog = new LayerDialogC();
        AddDialog(CV::DLG_Define, m_poDialog, true);
    }
    // No dialog is made here: the constructor has already added one under DLG_Define.
    CV::DefineDialogC* CreateDefineDialog() override { return nullptr; }
    bool IsDefinitionComplete() override { return m_bComplete; }
    // A journal entry takes the place of a message box, so a refused start can be told from one
    // that reached "measuring shown".
    void ShowDefinitionIncomplete() override { Journal().push_back("incomplete shown"); }
    bool UsesDefinedChainage() override { return m_bUsesChainage; }
    bool OffersReselectElements() override { return m_bReselect; }
    GUI::ControllerC* CreateShiftController() override { return nullptr; }

    bool m_bComplete = true;
    bool m_bUsesChainage = true;
    bool m_bReselect;
    LayerDialogC* m_poDialog = nullptr;
};

class DefineControllerTest : public FixtureBaseC
{
protected:
    void SetUp() override
    {
        // The base goes first: it empties the journal and the info message, so what the tests find
        // there comes from their own controller.
        FixtureBaseC::SetUp();
        AddLayer("Finished");
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
    }
    TestDefineControllerC* Open(bool bReselect = true)
    {
        // The cast back holds because Show() returns the very pointer it was given.
        return static_cast<TestDefineControllerC*>(Show(CV::CTL_ID_DEFINE, new TestDefineControllerC(bReselect)));
    }
    static bool Has(const std::string& strEntry)
    {
        return std::find(Journal().begin(), Journal().end(), strEntry) != Journal().end();
    }
    static GUI::FKeyDef Key(const GUI::ControllerC& oController, unsigned short unIndex)
    {
        GUI::FKeyDef oDef;
        // EXPECT rather than ASSERT, because an ASSERT cannot leave a function that returns a
        // value. A missing key gives back a default definition, and the printed index tells which
        // one failed.
        EXPECT_TRUE(oController.GetFunctionKey(unIndex, oDef)) << unIndex;
        return oDef;
    }
    // Measuring ends with the exit code, as its own keys would end it.
    static void EndMeasuring(GUI::ControllerC& oDefine, long lExitCode)
    {
        ASSERT_TRUE(oDefine.GetController(CV::CTL_ID_ROAD_TABBED)->Close(lExitCode));
        // The close is followed by a dispatch, as in Press(), so that waiting events are handled
        // before the test looks at the result.
        GUI::AppManagerC::Instance().DispatchEvents();
    }
};

TEST_F(DefineControllerTest, SetUpAddsMeasuringAndConfigurationWithoutShowingThem)
{
    const TestDefineControllerC* poDefine = Open();
    ASSERT_NE(nullptr, poDefine->GetController(CV::CTL_ID_ROAD_TABBED));
    ASSERT_NE(nullptr, poDefine->GetController(CV::CTL_ID_CONFIGURATION));
    // Both screens exist by now, but existing is not being shown: ScreenC writes "setup" and
    // "shown" as separate entries, and only its activation writes the second.
    EXPECT_FALSE(Has("measuring shown"));
    EXPECT_NE(nullptr, poDefine->GetSelectionModel());
    // Key indexes count from 0, so index 0 is F1 and index 7 is F8.
    EXPECT_EQ("CONT", Key(*poDefine, 0).strLable.ToUtf8());
    EXPECT_EQ("CONF", Key(*poDefine, 7).strLable.ToUtf8());
    EXPECT_TRUE(poDefine->HasFunctionKey(GUI::FKEY_SHIFT_F5));
    for (const unsigned short unIndex : {2, 4})
    {
        EXPECT_TRUE(Key(*poDefine, unIndex).bEnabled);
    }
    // No task is stored: nothing to manage.
    EXPECT_FALSE(Key(*poDefine, 3).bEnabled);
}

TEST_F(DefineControllerTest, TasksKeyFollowsTheTaskCountAndReselectionTheController)
{
    TestDefineControllerC* poDefine = Open(false);
    // A task stored meanwhile (the set-up read the empty list of a job without tasks).
    ObjectWizard()->GetData()->m_vTasksByName.push_back(CV::TaskItemPtrT(new CV::TaskItemC()));
    // Pushing into the list directly tells nobody, so the keys have to be set again before F4
    // (index 3) can follow the new count of one.
    poDefine->SetFunctionKeys();
    EXPECT_TRUE(Key(*poDefine, 3).bEnabled);
    EXPECT_FALSE(poDefine->HasFunctionKey(GUI::FKEY_SHIFT_F5));
    // FixtureBaseC::TearDown() itself clears the layers but not this list, so the added task is
    // taken out here.
    ObjectWizard()->GetData()->m_vTasksByName.clear();
}

TEST_F(DefineControllerTest, IncompleteDefinitionStartsNothing)
{
    TestDefineControllerC* poDefine = Open();
    // The answer is changed after opening and still counts, because completeness is asked for when
    // F1 is pressed and not at set-up.
    poDefine->m_bComplete = false;
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(Has("incomplete shown"));
    EXPECT_FALSE(Has("measuring shown"));
    EXPECT_FALSE(poDefine->IsMeasControllerActive());
}

TEST_F(DefineControllerTest, ContinueStartsMeasuringFromTheTasksChainage)
{
    TestDefineControllerC* poDefine = Open();
    ObjectWizard()->SetDefinedChainage(KRT::ChainageC(40.0));
    RoadTest::StepMethodC* poMethod = UseMethod(1);
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(Has("measuring shown"));
    EXPECT_TRUE(poDefine->IsMeasControllerActive());
    // The start copies the chainage from the task to the setout values: 40.0 was set in the object
    // wizard only and is read here from the setout model.
    EXPECT_DOUBLE_EQ(40.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl());
    EXPECT_EQ(1, poMethod->m_nChainageCalls);
    // The whole list is compared, so a second command or a different one would fail as well as a
    // missing one.
    EXPECT_EQ((std::vector<long>{5005}), poMethod->m_vecCommands);
    // No shift is in force here, so nothing may be announced; the test of the applied shifts
    // covers the other case.
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
}

TEST_F(DefineControllerTest, DtmCheckMeasuresOnTheTasksDtm)
{
    Open();
    UseMethod(507);
    // Switched off first, so that the true found after F1 can only come from starting the DTM
    // check.
    SetoutModel()->SetUseDtm(false);
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(SetoutModel()->GetUseDtm());
    EXPECT_EQ(ObjectWizard()->GetSelectedDTMIndex(), SetoutModel()->GetLong(CV::MVI_IdxManDtm));
}

TEST_F(DefineControllerTest, AShiftInForceIsToldWhenMeasuringStarts)
{
    struct CaseS
    {
        bool bHoriz;
        bool bVert;
        const char* pszInfo;
    };
    // The scale factor counts in the road application only; this configuration is another's.
    RoadTest::ConfigItemScopeC<bool> oScale(RoadConfig(), CV::RoadConfigModelC::MI_bApplyScaleFactor, true);
    for (const CaseS& oCase : {CaseS{true, false, "A design shift is applied."}, CaseS{false, true, "A design shift is applied."},
                               CaseS{false, false, ""}})
    {
        TestDefineControllerC* poDefine = Open();
        ObjectWizard()->SetApplyShiftHoriz(oCase.bHoriz);
        ObjectWizard()->SetApplyShiftVert(oCase.bVert);
        // The shift was set up along this centreline.
        ObjectWizard()->SetShiftCentrelineId(1);
        // The handler is called directly, without the key route and the dispatch that Press()
        // adds.
        poDefine->OnF1Pressed();
        EXPECT_EQ(oCase.pszInfo, GUI::GetInfoMessage().ToUtf8());
        // The horizontal shift outlives the start because its centreline id 1 is the centreline of
        // the layer made by AddLayer(). With another id it would be dropped, as the next test
        // shows.
        EXPECT_EQ(oCase.bHoriz, ObjectWizard()->GetApplyShiftHoriz());
        GUI::AppManagerC::Instance().DeleteApplications();
        // Without this the last case, which expects no text, would still find the message of the
        // case before it.
        GUI::ClearInfoMessage();
    }
    ObjectWizard()->Reset(2);
}

TEST_F(DefineControllerTest, AShiftAlongAnotherCentrelineIsDroppedWhenMeasuringStarts)
{
    TestDefineControllerC* poDefine = Open();
    ObjectWizard()->SetApplyShiftHoriz(true);
    ObjectWizard()->SetShiftCentrelineId(77);
    poDefine->OnF1Pressed();
    EXPECT_FALSE(ObjectWizard()->GetApplyShiftHoriz());
}

TEST_F(DefineControllerTest, BackFromMeasuringBringsTheTasksChainageUpToDate)
{
    struct CaseS
    {
        bool bItemValid;
        bool bTaskValid;
    };
    for (const CaseS& oCase : {CaseS{false, false}, CaseS{true, true}})
    {
        TestDefineControllerC* poDefine = Open();
        ObjectWizard()->SetDefinedChainage(KRT::ChainageC(40.0));
        Press(GUI::KeyC::Function(0));
        // This stands for a chainage changed while measuring. The task started with 40.0: an item
        // of 65.0 must replace it, and an invalid item must make the task's chainage invalid too
        // instead of leaving the old 40.0.
        SetoutModel()->SetChainage(CV::MVI_DefSta, oCase.bItemValid ? KRT::ChainageC(65.0) : KRT::ChainageC());
        // The count is taken while measuring is still open, so an increase seen later belongs to
        // the return.
        const int nInits = poDefine->m_poDialog->m_nInits;
        EndMeasuring(*poDefine, GUI::EC_KEY_ESC);
        EXPECT_FALSE(poDefine->IsMeasControllerActive());
        EXPECT_EQ(oCase.bTaskValid, ObjectWizard()->GetDefinedChainage().IsValid());
        if (oCase.bTaskValid)
        {
            EXPECT_DOUBLE_EQ(65.0, ObjectWizard()->GetDefinedChainage().GetDbl());
        }
        // InitCtrl() counts single controls, so only a rise is asked for: it shows that the dialog
        // was filled again, however many calls that took.
        EXPECT_LT(nInits, poDefine->m_poDialog->m_nInits);
        // Measuring stays for the next F1 and is not shown again by itself.
        ASSERT_NE(nullptr, poDefine->GetController(CV::CTL_ID_ROAD_TABBED));
        EXPECT_FALSE(poDefine->GetController(CV::CTL_ID_ROAD_TABBED)->IsActive());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(DefineControllerTest, ExtendLineSwitchIsTakenOnlyWhileDefining)
{
    TestDefineControllerC* poDefine = Open();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    ObjectWizard()->GetSelectedLayer(spLayer);
    const KRT::StringlineC* poLine = spLayer->GetStringline(1).Get();
    // The test works from the state it finds and asks for the opposite, so it holds whichever way
    // the line starts.
    const bool bBefore = poLine->AreExtensionsUsed();
    Press(GUI::KeyC::Function(0));
    // Sent while measuring is active, the switch must leave the line as it was. The same call
    // after the return is the one that takes effect.
    poDefine->OnConfigNotify(5007, bBefore ? 0 : 1);
    EXPECT_EQ(bBefore, poLine->AreExtensionsUsed());
    EndMeasuring(*poDefine, GUI::EC_KEY_ESC);
    poDefine->OnConfigNotify(5007, bBefore ? 0 : 1);
    EXPECT_EQ(!bBefore, poLine->AreExtensionsUsed());
}

// Built on the plain base and not on DefineControllerTest, because that fixture adds a layer of
// its own, which would shift the layer indexes the cases count on.
class LayerLineTest : public FixtureBaseC
{
protected:
    static GUI::ComboBoxDynCtrlC* LayerBox(const TestDefineControllerC& oDefine)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oDefine.m_poDialog->GetCtrl(CV::DefineDialogC::LINE_Layer));
        // A line that is missing or of another kind gives null, which the caller has to check
        // before using the box.
        return poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl();
    }
    // The ids are kept in list order and are layer indexes, not positions in the box: with the
    // centrelines {true, false, true} the box has two items with the ids 0 and 2.
    static std::vector<long> Ids(const GUI::ComboBoxDynCtrlC& oBox)
    {
        std::vector<long> vlIds;
        for (size_t n = 0; n < oBox.GetItemCount(); ++n)
        {
            vlIds.push_back(oBox.GetItemId(n));
        }
        return vlIds;
    }
};

TEST_F(LayerLineTest, LayersWithoutCentrelineAreLeftOutAndNamed)
{
    struct CaseS
    {
        std::vector<bool> vbCentreline;
        long lMethod;
        std::vector<long> vlListed;
        std::string strMessage;
        int nSelected;
    };
    const CaseS aCases[] = {
        {{true, false, true}, 1, {0, 2}, "Layers without a centreline are not offered: L1", 0},
        // The second listed layer was selected: the first listed one takes its place.
        {{false, true, true}, 1, {1, 2}, "Layers without a centreline are not offered: L0", 1},
        {{false, false}, 1, {}, "Layers without a centreline are not offered: L0, L1", 1},
        // The individual-line methods make their line the centreline: every layer is offered.
        {{false, true}, 7, {0, 1}, "", 1}};
    for (const CaseS& oCase : aCases)
    {
        for (size_t n = 0; n < oCase.vbCentreline.size(); ++n)
        {
            // The name carries the layer's index, so the expected messages can be read straight
            // from the flags: a false at position 1 is named as L1.
            AddLayer(("L" + std::to_string(n)).c_str(), oCase.vbCentreline[n]);
        }
        UseMethod(oCase.lMethod);
        // Layer 1 is selected before the screen opens. In the first case it has no centreline and
        // the selection moves to 0. In the second and the last case it is offered and stays. In
        // the third nothing is offered, and the index remains 1.
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(1));
        // Emptied just before opening, so that the count below covers only what the opening itself
        // shows.
        m_vecBoxes.clear();
        auto* poDefine = static_cast<TestDefineControllerC*>(Show(CV::CTL_ID_DEFINE, new TestDefineControllerC()));
        GUI::ComboBoxDynCtrlC* poBox = LayerBox(*poDefine);
        ASSERT_NE(nullptr, poBox);
        EXPECT_EQ(oCase.vlListed, Ids(*poBox));
        // One box names all the layers left out together: two of them give "L0, L1" in a single
        // message, not two boxes.
        EXPECT_EQ(oCase.strMessage.empty() ? 0u : 1u, m_vecBoxes.size());
        if (!oCase.strMessage.empty() && !m_vecBoxes.empty())
        {
            EXPECT_EQ(6714, m_vecBoxes[0].lNumber);
            EXPECT_EQ(3, m_vecBoxes[0].lKind);
            EXPECT_EQ(oCase.strMessage, m_vecBoxes[0].strText);
        }
        EXPECT_EQ(oCase.nSelected, ObjectWizard()->GetSelectedLayerIndex());
        // The line takes the focus only when there is something to choose: two listed layers are
        // enough, an empty list is not.
        const bool bFocusable = oCase.vlListed.size() >= 2;
        EXPECT_EQ(bFocusable, poDefine->m_poDialog->GetCtrl(CV::DefineDialogC::LINE_Layer)->CanFocus());
        GUI::AppManagerC::Instance().DeleteApplications();
        // The next case counts its layers from index 0 again, so the collection must be empty. The
        // application goes first, so that no open dialog still lists these layers.
        ObjectWizard()->GetData()->m_oLayerCollection.Clear();
    }
}

TEST_F(LayerLineTest, ChoosingALayerSelectsItForTheTask)
{
    AddLayer("L0");
    AddLayer("L1");
    ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
    Show(CV::CTL_ID_DEFINE, new TestDefineControllerC());
    // The key selects by item id. Here that is the layer index 1, while layer 0 was selected
    // before the screen opened.
    ASSERT_TRUE(Press(GUI::KeyC::Select(1)));
    EXPECT_EQ(1, ObjectWizard()->GetSelectedLayerIndex());
}
} // namespace
