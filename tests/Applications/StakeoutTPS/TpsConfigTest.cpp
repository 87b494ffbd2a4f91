// The total station's stake-out settings: their values after construction and after a
// first use, the configuration set's sections and version, and the General and
// Visual/Audio pages.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "STO_TPS_ConfigController.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_GeneralPageDialog.h"
#include "STO_TPS_VisualAudioPageDialog.h"
#include "StakeoutTestSupport.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace StakeoutTest
{
namespace
{
using STO::NO;
using STO::YES;
using STO::TPS::TpsConfigControllerC;
using STO::TPS::TpsConfigModelC;

// The seven words as the model gives them: stake mode, message line on and content,
// automatic positioning on and kind, update on distances only, measuring sequence.
std::array<long, 7> Words(const TpsConfigModelC& oModel)
{
    // This order is not the stored one: the settings section holds the automatic positioning pair
    // and the update word before the message line pair, so a list from here cannot be compared
    // with an archive's words as it stands.
    return {oModel.GetStakeMode(),  oModel.GetMsgLineUse(),      oModel.GetMsgLineInfo(),   oModel.GetAutoPosUse(),
            oModel.GetAutoPosType(), oModel.GetDistOnlyUpdate(), oModel.GetMeasSequenceUse()};
}

// Takes the same order as Words, so a list put in here comes back unchanged from there. It goes
// through the public setters one by one, so those with a change id announce themselves while
// notifications are on; a recorder that should not see them has to be attached afterwards.
void SetWords(TpsConfigModelC& oModel, const std::array<long, 7>& alWords)
{
    oModel.SetStakeMode(alWords[0]);
    oModel.SetMsgLineUse(alWords[1]);
    oModel.SetMsgLineInfo(alWords[2]);
    oModel.SetAutoPosUse(alWords[3]);
    oModel.SetAutoPosType(alWords[4]);
    oModel.SetDistOnlyUpdate(alWords[5]);
    oModel.SetMeasSequenceUse(alWords[6]);
}

// Gives every test a settings folder of its own, empty at the start, so that the first controller
// finds no configuration set and takes the first-use path, and sets stored by one test cannot
// reach another.
class TpsConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A writable array, not a pointer to a literal, because mkdtemp replaces the six X
        // characters in place with the name it creates.
        char szTemplate[] = "/tmp/sttpscfg-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        // The folder is process-wide state; it is remembered before it is redirected, so that
        // TearDown can put it back.
        m_strSettings = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strRoot + "/settings");
        // Reports are collected across tests as well; clearing them here lets a test expect a
        // count of 0 for its own steps.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The shared setting goes back first, so that it no longer points into the tree removed on
        // the next line.
        ConfigSetArchiveC::SetSettingsFolder(m_strSettings);
        std::filesystem::remove_all(m_strRoot);
    }

    std::string m_strRoot;
    std::string m_strSettings;
};

// A new model holds the words of construction, stake mode 0 among them; a first use
// (no configuration set) gives the framework's stake mode 1, the orientation to the
// station and the total station's defaults, announced in their order.
TEST_F(TpsConfigTest, ConstructionAndFirstUseGiveTheirWordsAndAnnounceThem)
{
    HeldC<TpsConfigModelC> oModel(new TpsConfigModelC());
    EXPECT_EQ((std::array<long, 7>{0, NO, 0, NO, 0, 0, NO}), Words(*oModel.Get()));
    EXPECT_EQ(ABL::AppConfigModelC::SK_TPS, oModel->GetSensorKind());
    // All seven words are moved away from what a first use gives, stake mode 0 against 1 included,
    // so a word the defaults skipped would keep its value and fail the comparison below.
    SetWords(*oModel.Get(), {0, YES, 1, YES, 1, 1, YES});
    // Attached after SetWords and before the controller exists: it misses the setters'
    // announcements above and catches those made by the controller's constructor, which does the
    // loading by itself.
    ChangeRecorderC oChanges(oModel->GetNotifier());
    TpsConfigControllerC oController(oModel.Get());
    EXPECT_TRUE(oModel->IsLoaded());
    EXPECT_EQ((std::array<long, 7>{1, NO, 0, NO, 0, 0, NO}), Words(*oModel.Get()));
    EXPECT_EQ(7, oModel->GetOrientation());
    EXPECT_EQ(0ul, oModel->GetConfigNumber());
    EXPECT_EQ(1ul, oModel->GetVersionNumber());
    EXPECT_EQ(10005, oModel->GetApplType());
    // Guards the iterator arithmetic below, since end() - 5 is undefined on a shorter vector. Only
    // the tail is compared, which leaves room for announcements made earlier in the load.
    ASSERT_GE(oChanges.m_vIds.size(), 5u);
    // 5007 comes twice, for the automatic positioning switch and its kind, then 5010 for the
    // distance update, 5019 for the measuring sequence and 5005 for the orientation. The two
    // message line words have no id and leave no trace.
    EXPECT_EQ((std::vector<long>{5007, 5007, 5010, 5019, 5005}),
              std::vector<long>(oChanges.m_vIds.end() - 5, oChanges.m_vIds.end()));
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// The stake mode announces itself and then the orientation; the words without a change
// id announce nothing; nothing is announced while notifications are off.
TEST_F(TpsConfigTest, SettersAnnounceTheirChangeIdsWhileNotificationsAreOn)
{
    HeldC<TpsConfigModelC> oModel(new TpsConfigModelC());
    struct CaseS
    {
        // A pointer to member lets one loop body drive all seven setters, which share the
        // signature void(long).
        void (TpsConfigModelC::*fnSet)(long);
        std::vector<long> vIds;
    };
    for (const CaseS& oCase : {CaseS{&TpsConfigModelC::SetStakeMode, {5001, 5005}}, CaseS{&TpsConfigModelC::SetMsgLineUse, {}},
                               CaseS{&TpsConfigModelC::SetMsgLineInfo, {}}, CaseS{&TpsConfigModelC::SetAutoPosUse, {5007}},
                               CaseS{&TpsConfigModelC::SetAutoPosType, {5007}},
                               CaseS{&TpsConfigModelC::SetDistOnlyUpdate, {5010}},
                               CaseS{&TpsConfigModelC::SetMeasSequenceUse, {5019}}})
    {
        // A new recorder for each setter, so the expected ids are those of a single call and do
        // not add up over the loop.
        ChangeRecorderC oChanges(oModel->GetNotifier());
        (oModel.Get()->*oCase.fnSet)(1);
        EXPECT_EQ(oCase.vIds, oChanges.m_vIds);
        oModel->SetNotifyEnabled(false);
        (oModel.Get()->*oCase.fnSet)(0);
        // Switched on again before the second comparison, so that an announcement merely held back
        // during the muted call, and sent now, would show up as an extra id.
        oModel->SetNotifyEnabled(true);
        EXPECT_EQ(oCase.vIds, oChanges.m_vIds);
        oModel->GetNotifier().Detach(&oChanges);
    }
}

// Copies carry the seven words; an assignment copies them onto a model of its own.
TEST_F(TpsConfigTest, CopiesAndAssignmentsCarryTheWords)
{
    HeldC<TpsConfigModelC> oModel(new TpsConfigModelC());
    SetWords(*oModel.Get(), {1, YES, 1, YES, 1, 1, YES});
    // A setting of the framework's part of the model, which shows that the copy constructor
    // carries the base class along with the seven words.
    oModel->SetPosLimit(0.07);
    HeldC<TpsConfigModelC> oCopy(new TpsConfigModelC(*oModel.Get()));
    EXPECT_EQ(Words(*oModel.Get()), Words(*oCopy.Get()));
    EXPECT_EQ(0.07, oCopy->GetPosLimit());
    HeldC<TpsConfigModelC> oOther(new TpsConfigModelC());
    *oOther.Get() = *oModel.Get();
    EXPECT_EQ(Words(*oModel.Get()), Words(*oOther.Get()));
    // Changed in the source after the assignment: the target still answers 1, so the two models do
    // not share their storage.
    oModel->SetAutoPosType(0);
    EXPECT_EQ(1, oOther->GetAutoPosType()) << "a block of its own";
}

// The words travel behind the framework's record in the settings section: stake mode
// inside the record, then the six in their order; another section reads none of them.
TEST_F(TpsConfigTest, TheSixWordsFollowTheFrameworksRecordOfTheSettingsSection)
{
    HeldC<TpsConfigModelC> oModel(new TpsConfigModelC());
    TpsConfigControllerC oController(oModel.Get());
    // 10 to 14 are no meaningful settings but tell the words apart: numbered in storage order,
    // with the update word 1 between 11 and 12, they make any two swapped words visible. The
    // setters take them as they are.
    SetWords(*oModel.Get(), {0, 12, 13, 10, 11, 1, 14});
    ASSERT_TRUE(oController.StoreConfigData());

    // What another reader of the framework's record finds after it.
    {
        // A plain framework controller with a plain model reads its own record and nothing more,
        // which leaves the archive positioned at the first word behind it. The raw reads below
        // depend on that position, so they must use the same archive object.
        HeldC<TestConfigModelC> oFramework(new TestConfigModelC());
        STO::ConfigControllerC oReader(10005);
        oReader.SetModel(oFramework.Get());
        ConfigSetArchiveC oArchive(10005, 0);
        ASSERT_TRUE(oReader.ReadConfigData(1, &oArchive));
        EXPECT_EQ(0, oFramework->GetStakeMode());
        std::vector<unsigned short> vWords(6);
        for (unsigned short& unWord : vWords)
            ASSERT_TRUE(oArchive.ReadUShort(unWord));
        EXPECT_EQ((std::vector<unsigned short>{10, 11, 1, 12, 13, 14}), vWords);
        unsigned short unMore = 0;
        // Nothing follows the sixth word, so a seventh stored value would be noticed here.
        EXPECT_FALSE(oArchive.ReadUShort(unMore));
    }
    struct CaseS
    {
        long lSection;
        std::array<long, 7> alExpected;
    };
    // Section 1 gives all seven words. Section 0 gives the stake mode of the framework's record,
    // 0, and leaves the six at the marker 5. Section 2 touches none of the seven, yet the read
    // still succeeds.
    for (const CaseS& oCase : {CaseS{1, {0, 12, 13, 10, 11, 1, 14}}, CaseS{0, {0, 5, 5, 5, 5, 5, 5}},
                               CaseS{2, {5, 5, 5, 5, 5, 5, 5}}})
    {
        SCOPED_TRACE(oCase.lSection);
        HeldC<TpsConfigModelC> oInto(new TpsConfigModelC());
        TpsConfigControllerC oReader(oInto.Get());
        // The markers have to be set after the controller is made, because its constructor already
        // loads the stored set into the new model and would overwrite them.
        SetWords(*oInto.Get(), {5, 5, 5, 5, 5, 5, 5});
        // An archive keeps its read position, so each case opens its own and starts from the
        // beginning.
        ConfigSetArchiveC oArchive(10005, 0);
        ASSERT_TRUE(oReader.ReadConfigData(oCase.lSection, &oArchive));
        EXPECT_EQ(oCase.alExpected, Words(*oInto.Get()));
    }
    // The next start reads the set through the framework.
    HeldC<TpsConfigModelC> oAgain(new TpsConfigModelC());
    // No explicit read is needed: constructing the controller on a model not yet loaded brings the
    // stored words in.
    TpsConfigControllerC oAgainController(oAgain.Get());
    EXPECT_EQ((std::array<long, 7>{0, 12, 13, 10, 11, 1, 14}), Words(*oAgain.Get()));
}

// A stake-out model that is not the total station's, with a fixed stake mode; it stands for the
// settings of another sensor when the controller checks the type of its model.
class OtherConfigModelC : public STO::ConfigModelC
{
public:
    long GetStakeMode() const override { return 0; }
    void SetStakeMode(long) override {}
};

// Only version 1 is read, and only into the total station's model; a set cut short
// keeps the words it could not give.
TEST_F(TpsConfigTest, OnlyVersionOneIsReadAndOnlyIntoTheTotalStationsModel)
{
    HeldC<TpsConfigModelC> oModel(new TpsConfigModelC());
    TpsConfigControllerC oController(oModel.Get());
    ASSERT_TRUE(oController.StoreConfigData());
    ConfigSetArchiveC oArchive(10005, 0);
    // The three calls differ from each other in one argument at a time: the accepted one, the same
    // with version 2, and the same without an archive.
    EXPECT_TRUE(oController.AcceptsConfigVersion(1, &oArchive, 1, 1));
    EXPECT_FALSE(oController.AcceptsConfigVersion(1, &oArchive, 2, 1));
    EXPECT_FALSE(oController.AcceptsConfigVersion(1, nullptr, 1, 1));

    HeldC<OtherConfigModelC> oOther(new OtherConfigModelC());
    TpsConfigControllerC oOtherController(oOther.Get());
    // Cleared after the second controller is constructed, so that the count below covers just the
    // three refused calls and nothing its constructor may have reported.
    UTL::ClearAssertionReports();
    EXPECT_FALSE(oOtherController.AcceptsConfigVersion(1, &oArchive, 1, 1));
    EXPECT_FALSE(oOtherController.ReadConfigData(1, &oArchive));
    EXPECT_FALSE(oOtherController.StoreConfigData(1, &oArchive));
    EXPECT_EQ(2u, UTL::GetAssertionReports().size());

    // The framework's record alone: the words keep their values.
    {
        HeldC<TestConfigModelC> oFramework(new TestConfigModelC());
        STO::ConfigControllerC oWriter(10005);
        oWriter.SetModel(oFramework.Get());
        ConfigSetArchiveC oShort(10005, 0, ConfigSetArchiveC::MODE_Write);
        // The short set carries the version the controller accepts, so its version cannot be the
        // reason for the refusal further down; what it lacks is the six words.
        oShort.SetVersionNumber(1);
        ASSERT_TRUE(oWriter.StoreConfigData(1, &oShort));
        // Written under the same application 10005 and number 0, this replaces the complete set
        // stored at the start of the test.
        ASSERT_TRUE(oShort.Store());
    }
    // Values unlike those of a first use, so the comparison tells kept words from words reset to
    // their defaults.
    SetWords(*oModel.Get(), {1, YES, 1, YES, 1, 1, YES});
    ConfigSetArchiveC oShort(10005, 0);
    EXPECT_FALSE(oController.ReadConfigData(1, &oShort));
    EXPECT_EQ((std::array<long, 7>{1, YES, 1, YES, 1, 1, YES}), Words(*oModel.Get()));
}

// The pages of the screen, and what the General page offers and stores: a kind or
// content only while its box is ticked; a cleared box leaves the stored kind as it was.
class TpsPagesTest : public TpsConfigTest
{
protected:
    void SetUp() override
    {
        // The base class comes first because the data root set on the next line is the temporary
        // folder it creates.
        TpsConfigTest::SetUp();
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        for (const auto& [poJob, lKind] : {std::pair{&m_oDesign, ABL::AppSystemInfoC::JM_DataJob},
                                           std::pair{&m_oMeas, ABL::AppSystemInfoC::JM_MeasJob}})
        {
            poJob->OpenJob(StringC(lKind == ABL::AppSystemInfoC::JM_DataJob ? L"Design" : L"Meas"),
                           ODM::DbDatabaseC::OM_OpenOrCreate);
            // Makes both jobs the current ones of the application system; this too is global and
            // is undone in TearDown by kind.
            ABL::AppSystemInfoC::Instance()->SetJob(lKind, poJob, ODM::JobInfoC(), ODM::DEV_LocalMemory);
        }
    }
    void TearDown() override
    {
        // The order matters: the applications go first, as their pages may still use the jobs,
        // then the jobs are withdrawn from the system before they are closed, and the base class
        // removes the folder holding their data last.
        GUI::AppManagerC::Instance().DeleteApplications();
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        m_oDesign.Close();
        m_oMeas.Close();
        TpsConfigTest::TearDown();
    }
    // Makes a controller on the fixture's model and starts it inside an application, as on the
    // instrument. The returned pointer is borrowed: the application manager holds the application
    // until DeleteApplications, and the pointer must not be used after that. The model is the
    // fixture's and outlives every start.
    TpsConfigControllerC* Start()
    {
        auto* poController = new TpsConfigControllerC(m_oModel.Get());
        auto* poApplication = new GUI::ApplicationC();
        poApplication->AddController(1, poController, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
        return poController;
    }
    // The page has to be a StandardDialogC; a line of a type other than T gives a null pointer, so
    // asking for the wrong type shows at the first use.
    template <typename T> static T* Line(GUI::BaseDialogC* poPage, long lId)
    {
        return dynamic_cast<T*>(dynamic_cast<GUI::StandardDialogC*>(poPage)->GetCtrl(lId));
    }

    // Declared before the two databases that take its address: members are destroyed in reverse
    // order, so the connection outlives both.
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oDesign{&m_oConnection};
    ODM::DbDatabaseC m_oMeas{&m_oConnection};
    HeldC<TpsConfigModelC> m_oModel{new TpsConfigModelC()};
};

TEST_F(TpsPagesTest, FivePagesWithTheirTitles)
{
    GUI::TabbedDialogC* poTabs = Start()->GetTabbedDialog();
    ASSERT_EQ(5, poTabs->GetPageCount());
    // Text numbers of application 10005 in page order; the fourth, 166 for the Visual/Audio page,
    // stands outside the run of the others.
    const std::array<unsigned long, 5> aulTitles{21, 22, 23, 166, 24};
    for (short n = 0; n < 5; ++n)
        EXPECT_EQ(StringC(10005, aulTitles[n]), poTabs->GetPageTitle(n)) << n;
    EXPECT_NE(nullptr, dynamic_cast<STO::TPS::TpsGeneralPageDialogC*>(poTabs->GetPage(0)));
    EXPECT_NE(nullptr, dynamic_cast<STO::TPS::TpsVisualAudioPageDialogC*>(poTabs->GetPage(3)));
}

TEST_F(TpsPagesTest, TheGeneralPageOffersAKindOnlyWhileItsBoxIsTicked)
{
    using P = STO::TPS::TpsGeneralPageDialogC;
    // The message line is off but its content is 1, while positioning is on with kind 1: one pair
    // starts closed and the other open, and each is switched over below.
    SetWords(*m_oModel.Get(), {0, NO, 1, YES, 1, 1, NO});
    // Built directly on the model without a controller, so nothing is loaded and the words just
    // set are what the page shows.
    P oPage(10005, m_oModel.Get());
    oPage.UpdateCtrls();
    EXPECT_TRUE(Line<GUI::CheckBoxCtrlC>(&oPage, P::LINE_DistOnlyUpdate)->IsChecked());
    EXPECT_TRUE(Line<GUI::CheckBoxCtrlC>(&oPage, P::LINE_AutoPosUse)->IsChecked());
    EXPECT_TRUE(Line<GUI::ComboLineCtrlC>(&oPage, P::LINE_AutoPosType)->CanFocus());
    EXPECT_FALSE(Line<GUI::CheckBoxCtrlC>(&oPage, P::LINE_MsgLineUse)->IsChecked());
    EXPECT_FALSE(Line<GUI::ComboLineCtrlC>(&oPage, P::LINE_MsgLineInfo)->CanFocus());
    // A line that cannot be entered still shows the stored content, which is what keeps it from
    // being lost when the page is stored.
    EXPECT_EQ(1, Line<GUI::ComboLineCtrlC>(&oPage, P::LINE_MsgLineInfo)->GetComboBoxInputCtrl()->GetSelectedId());
    EXPECT_FALSE(Line<GUI::CheckBoxCtrlC>(&oPage, P::LINE_MeasSequence)->IsChecked());

    // Enter on a check box toggles it. The dependent line follows immediately, whereas the model
    // waits for StoreCtrls.
    Line<GUI::CheckBoxCtrlC>(&oPage, P::LINE_AutoPosUse)->OnEnter();
    EXPECT_FALSE(Line<GUI::ComboLineCtrlC>(&oPage, P::LINE_AutoPosType)->CanFocus()) << "at once";
    EXPECT_EQ(YES, m_oModel->GetAutoPosUse()) << "not before the store";
    Line<GUI::CheckBoxCtrlC>(&oPage, P::LINE_MsgLineUse)->OnEnter();
    EXPECT_TRUE(Line<GUI::ComboLineCtrlC>(&oPage, P::LINE_MsgLineInfo)->CanFocus());
    Line<GUI::CheckBoxCtrlC>(&oPage, P::LINE_DistOnlyUpdate)->OnEnter();
    Line<GUI::CheckBoxCtrlC>(&oPage, P::LINE_MeasSequence)->OnEnter();
    // Cleared just before the store, because the setters used above may have marked the model
    // already.
    m_oModel->SetModified(false);
    oPage.StoreCtrls();
    EXPECT_TRUE(m_oModel->IsModified());
    // All four boxes were toggled: message line NO to YES, positioning YES to NO, distance update
    // 1 to 0, measuring sequence NO to YES. Both the content and the kind stay 1, the latter
    // although its box is now cleared.
    EXPECT_EQ((std::array<long, 7>{0, YES, 1, NO, 1, 0, YES}), Words(*m_oModel.Get()));
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// F1 on the first page stores the settings without the orientation page ever shown, as
// long as the settings' orientation has its reference; one without is shown there.
TEST_F(TpsPagesTest, F1StoresFromAnyPageWhenTheOrientationHasItsReference)
{
    std::vector<long> vlMessages;
    // Answers message boxes with Enter in place of a user and notes their numbers, so the test can
    // tell which message came up, or that none did.
    GUI::AppManagerC::Instance().SetModalAnswer([&vlMessages](const GUI::MessageDialogC& oBox) {
        vlMessages.push_back(oBox.GetMessageNumber());
        return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    });
    // Orientation 7, to the station, needs no further reference; 3 refers to a point, and none is
    // set in this model.
    for (const auto& [lKind, bStored] : {std::pair{7L, true}, std::pair{3L, false}})
    {
        SCOPED_TRACE(lKind);
        vlMessages.clear();
        m_oModel->SetOrientation(lKind);
        // Marks the model as loaded so that starting the controller keeps the orientation just set
        // and does not load over it.
        m_oModel->SetLoaded(true);
        TpsConfigControllerC* poController = Start();
        // The measuring sequence serves as the marker: ticked on the page, it reaches the model
        // only if F1 really stores.
        Line<GUI::CheckBoxCtrlC>(poController->GetTabbedDialog()->GetPage(0), STO::TPS::TpsGeneralPageDialogC::LINE_MeasSequence)
            ->OnEnter();
        poController->DispatchFunctionKey(GUI::FKEY_F1);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(bStored ? std::vector<long>{} : std::vector<long>{5205}, vlMessages);
        // In the refused case the first page's tick is not stored either: the check of the
        // orientation comes before any page writes to the model.
        EXPECT_EQ(bStored ? YES : NO, m_oModel->GetMeasSequenceUse());
        if (!bStored)
        {
            EXPECT_EQ(3, poController->GetTabbedDialog()->GetActivePageIndex()) << "the orientation page";
        }
        GUI::AppManagerC::Instance().DeleteApplications();
        // Both passes share one model. Left at YES, the box would start ticked and the second pass
        // would clear it.
        m_oModel->SetMeasSequenceUse(NO);
    }
    // The answer refers to the local vlMessages, so it has to be withdrawn before the test
    // returns.
    GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

// The orientations offered, in their order, and the stake modes; a name that differs
// from the stored one only in letter case is kept as stored.
TEST_F(TpsPagesTest, TheVisualAudioPageOffersTheStationsKindsAndKeepsANameOfAnotherCase)
{
    m_oModel->SetOrientation(3);
    // Stored in lower case while the design job gets P1, so the two names differ in nothing but
    // case.
    m_oModel->SetOrientPointStake(StringC(L"p1"));
    m_oModel->SetLoaded(true);
    for (const wchar_t* pszId : {L"P1", L"P2"})
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        m_oDesign.StorePoint(oPoint);
    }
    TpsConfigControllerC* poController = Start();
    GUI::TabbedDialogC* poTabs = poController->GetTabbedDialog();
    poTabs->SetActivePage(3);
    auto* poPage = dynamic_cast<STO::TPS::TpsVisualAudioPageDialogC*>(poTabs->GetPage(3));
    ASSERT_NE(nullptr, poPage);
    GUI::ComboBoxDynCtrlC* poKinds =
        Line<GUI::ComboLineCtrlC>(poPage, STO::VisualAudioPageDialogC::LINE_Orientation)->GetComboBoxInputCtrl();
    std::vector<short> vnKinds;
    for (size_t n = 0; n < poKinds->GetItemCount(); ++n)
        vnKinds.push_back(poKinds->GetItemId(n));
    // The total station's own kinds 7, 8 and 9 lead the list, and 0 to 6 follow. Selection goes by
    // these ids and not by position: the stored kind 3 is the seventh entry.
    EXPECT_EQ((std::vector<short>{7, 8, 9, 0, 1, 2, 3, 4, 5, 6}), vnKinds);
    EXPECT_EQ(3, poKinds->GetSelectedId());
    GUI::ComboBoxDynCtrlC* poModes =
        Line<GUI::ComboLineCtrlC>(poPage, STO::VisualAudioPageDialogC::LINE_StakeMode)->GetComboBoxInputCtrl();
    ASSERT_EQ(2u, poModes->GetItemCount());
    EXPECT_EQ(StringC(10005, 26), poModes->GetEntryText(0));
    EXPECT_EQ(StringC(10005, 73), poModes->GetEntryText(1));

    auto* poPoint = dynamic_cast<ABL::DataManagementPointCtrlC*>(poPage->GetOrientRefOnPage());
    ASSERT_NE(nullptr, poPoint);
    // The entry is accepted because the job has a point P1, but the store finds it equal to p1
    // apart from case and leaves the model's spelling alone.
    ASSERT_TRUE(poPoint->OnTextEntered(StringC(L"P1")));
    poPage->StoreCtrls();
    EXPECT_EQ(StringC(L"p1"), m_oModel->GetOrientPointStake());
    ASSERT_TRUE(poPoint->OnTextEntered(StringC(L"P2")));
    ASSERT_TRUE(poModes->SetSelectedId(1));
    // Attached after the first store, so it records what the second one changes: the point and the
    // stake mode.
    ChangeRecorderC oChanges(m_oModel->GetNotifier());
    poPage->StoreCtrls();
    EXPECT_EQ(StringC(L"P2"), m_oModel->GetOrientPointStake());
    EXPECT_EQ(1, m_oModel->GetStakeMode());
    // 5001 and 5005 come from the stake mode's setter; 5002 follows with the new point name.
    EXPECT_EQ((std::vector<long>{5001, 5005, 5002}), oChanges.m_vIds);
}
} // namespace
} // namespace StakeoutTest

namespace StakeoutTest
{
namespace
{
// Stored with F1 from the first page, the pages the surveyor never opened keep their settings.
TEST_F(TpsPagesTest, StoringFromTheFirstPageKeepsTheSettingsOfThePagesNotShown)
{
    // The stake mode has its line on the Visual/Audio page, which is never activated here. Were
    // the lines of such a page stored without having been filled from the model, their blank state
    // would replace these values.
    m_oModel->SetStakeMode(1);
    m_oModel->SetOrientation(0);
    m_oModel->SetBeep(YES);
    m_oModel->SetLoaded(true);
    TpsConfigControllerC* poController = Start();
    poController->OnF1Pressed();
    EXPECT_EQ(1, m_oModel->GetStakeMode());
    EXPECT_EQ(YES, m_oModel->GetBeep());
}
} // namespace
} // namespace StakeoutTest
