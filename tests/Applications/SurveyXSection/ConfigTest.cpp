// The configuration of the cross-section survey: its defaults, its configuration set, and
// what the General page stores.
#include "XsJobFixture.h"

#include "ABL/DisplayMaskCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "OBS/MemberCommandC.h"
#include "SXS_ConfigController.h"
#include "SXS_ConfigGui.h"

namespace
{
// The change events a configuration model announces.
class EventLogC : public OBS::CommandC
{
public:
    // Only the event id is kept and the second argument is dropped, so the tests compare which
    // events came and in what order.
    void Execute(long lEventId, long) override { m_vecEvents.push_back(lEventId); }
    std::vector<long> m_vecEvents;
};

// The helpers shorten the way to a control: Page takes the first tab of the controller's dialog,
// Line casts one of its controls to the type the test works with.
class ConfigTest : public XsJobFixture
{
protected:
    SXS::SxsGeneralPageDialogC* Page(SXS::SxsConfigControllerC& oController)
    {
        // The cast gives null when page 0 is another dialog, and the check reports that here for
        // every test that uses the page.
        auto* poPage = dynamic_cast<SXS::SxsGeneralPageDialogC*>(oController.GetTabbedDialog()->GetPage(0));
        EXPECT_NE(nullptr, poPage);
        return poPage;
    }
    template <class T> static T* Line(SXS::SxsGeneralPageDialogC* poPage, long lId)
    {
        return dynamic_cast<T*>(poPage->GetCtrl(lId));
    }
};

// Both cases end in the same settings; they differ in the events. An event comes only for a value
// that changes: the distance setting goes from the 2 of a new model to 1 in both, the mask name
// only where there was one to empty, and then it is announced first.
TEST_F(ConfigTest, WithoutAnArchiveTheFactoryDefaultsAreSetAndOnlyTheirChangesAnnounced)
{
    const struct
    {
        const wchar_t* pszMaskBefore;
        std::vector<long> vecEvents;
    } aCases[] = {{L"", {SXS::SxsConfigModelC::EVT_ShowDist}},
                  {L"Mask 2", {SXS::SxsConfigModelC::EVT_DspMaskName, SXS::SxsConfigModelC::EVT_ShowDist}}};
    for (const auto& oCase : aCases)
    {
        SXS::SxsConfigModelC* poModel = new SXS::SxsConfigModelC();
        GUI::ModelHandlerC oHolder;
        oHolder.SetModel(poModel);
        // The qualified call runs the base class's setter even where the derived class overrides
        // it. The log is attached after it, so this preparation is not among the events compared.
        poModel->ABL::AppConfigModelC::SetConfigSetName(oCase.pszMaskBefore);
        EventLogC oLog;
        poModel->GetNotifier()->Attach(&oLog);
        poModel->SetLoaded(true);
        SXS::SxsConfigControllerC oController(poModel);
        // The null archive is the case under test: the read still reports success and fills in the
        // factory settings.
        EXPECT_TRUE(oController.ReadConfigData(ABL::AppConfigControllerC::CFG_KIND_Settings, nullptr));
        EXPECT_EQ(oCase.vecEvents, oLog.m_vecEvents);
        EXPECT_EQ(SXS::SMT_Alternating, poModel->GetMethod());
        EXPECT_EQ(SXS::SDR_FirstToLast, poModel->GetDirection());
        EXPECT_TRUE(poModel->GetShowAttribute());
        EXPECT_EQ(0, poModel->GetAttribNum());
        EXPECT_EQ(1, poModel->GetShowDist());
        EXPECT_TRUE(poModel->GetUseDspMask());
        EXPECT_TRUE(poModel->GetConfigSetName().IsEmpty());
        // Locals go in reverse order of declaration, the log before the holder of the model, so
        // the log is detached while both still exist.
        poModel->GetNotifier()->Detach(&oLog);
    }
}

TEST_F(ConfigTest, AnAttributeNumberBeyondTwentyIsRepairedToTheFirst)
{
    SXS::SxsConfigModelC oModel;
    // A valid 3 comes first, so that the 0 read back can only be the repair: had the model ignored
    // the 25, it would still hold 3.
    oModel.SetAttribNum(3);
    oModel.SetAttribNum(25);
    EXPECT_EQ(0, oModel.GetAttribNum());
    EXPECT_TRUE(HasAssertion("false"));
}

TEST_F(ConfigTest, TheConfigurationSetRestoresEveryValueWithMethodDirectionAndDistanceAsBytes)
{
    {
        // The block ends the storing controller before the reading one is made. Both are given no
        // model and bring their own, so the values compared below have come through the stored
        // set.
        SXS::SxsConfigControllerC oController(nullptr);
        SXS::SxsConfigModelC* poModel = oController.GetSxsConfigModel();
        poModel->SetConfigSetName(L"Mask 3");
        poModel->SetMethod(SXS::SMT_SameDirection);
        // 258 is 256 + 2. One byte holds 0 to 255, so only the 2 comes back.
        poModel->SetDirection(258);
        poModel->SetShowAttribute(false);
        poModel->SetAttribNum(19);
        poModel->SetShowDist(0);
        poModel->SetUseDspMask(false);
        ASSERT_TRUE(oController.StoreConfigData());
    }
    // No read is called here: making the controller without a model is enough to find its model
    // loaded from the stored set.
    SXS::SxsConfigControllerC oController(nullptr);
    SXS::SxsConfigModelC* poModel = oController.GetSxsConfigModel();
    EXPECT_TRUE(poModel->IsLoaded());
    EXPECT_EQ(StringC(L"Mask 3"), poModel->GetConfigSetName());
    EXPECT_EQ(SXS::SMT_SameDirection, poModel->GetMethod());
    EXPECT_EQ(2, poModel->GetDirection()) << "258 kept as its low byte";
    EXPECT_FALSE(poModel->GetShowAttribute());
    EXPECT_EQ(19, poModel->GetAttribNum());
    EXPECT_EQ(0, poModel->GetShowDist());
    EXPECT_FALSE(poModel->GetUseDspMask());
}

// UpdateCtrls brings the model to the controls and StoreCtrls brings them back. The steps build on
// each other, so a step moved or left out changes what the later ones find.
TEST_F(ConfigTest, ThePageShowsAndStoresTheSettings)
{
    SXS::SxsConfigModelC* poModel = new SXS::SxsConfigModelC();
    GUI::ModelHandlerC oHolder;
    oHolder.SetModel(poModel);
    poModel->SetLoaded(true);
    poModel->SetMethod(SXS::SMT_Alternating);
    poModel->SetDirection(SXS::SDR_LastToFirst);
    // The model counts attributes from 0 and the page's choices count from 1, so 19 is the last of
    // the twenty.
    poModel->SetAttribNum(19);
    SXS::SxsConfigControllerC oController(poModel);
    SXS::SxsGeneralPageDialogC* poPage = Page(oController);
    poPage->UpdateCtrls();
    auto* poAttribute = Line<GUI::ComboLineCtrlC>(poPage, SXS::SxsGeneralPageDialogC::CTRL_AttribNum);
    ASSERT_NE(nullptr, poAttribute);
    EXPECT_EQ(StringC(L"20"), poAttribute->GetShownText()) << "attribute 19 shown as the twentieth";
    auto* poShowDist = Line<GUI::CheckBoxCtrlC>(poPage, SXS::SxsGeneralPageDialogC::CTRL_ShowDist);
    EXPECT_FALSE(poShowDist->IsChecked()) << "the value 2 before any load shows the box cleared";

    // The mark is cleared before each of the two stores, so that finding it set afterwards is the
    // work of that store alone.
    poModel->SetModified(false);
    poPage->StoreCtrls();
    EXPECT_EQ(0, poModel->GetShowDist()) << "2 is replaced by 0";
    EXPECT_TRUE(poModel->IsModified());
    EXPECT_EQ(19, poModel->GetAttribNum());

    // The second store has nothing new to bring, as model and controls already agree on 0 and 19;
    // the mark is set all the same.
    poModel->SetModified(false);
    poPage->StoreCtrls();
    EXPECT_TRUE(poModel->IsModified()) << "marked on every store";

    poAttribute->GetComboBoxInputCtrl()->SetSelectedId(1);
    poPage->StoreCtrls();
    EXPECT_EQ(0, poModel->GetAttribNum()) << "choice 1 is attribute 0";

    auto* poShowAttribute = Line<GUI::CheckBoxCtrlC>(poPage, SXS::SxsGeneralPageDialogC::CTRL_ShowAttribute);
    poShowAttribute->OnEnter();
    EXPECT_TRUE(poAttribute->IsGreyedOut()) << "the number follows its box at once";
    // Choice 7 would be attribute 6. With the box cleared the store passes over the number, and
    // the 0 of the step before stays.
    poAttribute->GetComboBoxInputCtrl()->SetSelectedId(7);
    poPage->StoreCtrls();
    EXPECT_FALSE(poModel->GetShowAttribute());
    EXPECT_EQ(0, poModel->GetAttribNum()) << "a cleared box leaves the number";

    auto* poUseMask = Line<GUI::CheckBoxCtrlC>(poPage, SXS::SxsGeneralPageDialogC::CTRL_UseDspMask);
    auto* poMask = Line<ABL::DisplayMaskCtrlC>(poPage, ABL::DisplayMaskCtrlC::CTRL_DisplayMask);
    ASSERT_NE(nullptr, poMask);
    poUseMask->OnEnter();
    EXPECT_TRUE(poMask->IsGreyedOut());
    poMask->SelectMask(L"Mask 2");
    poPage->StoreCtrls();
    EXPECT_FALSE(poModel->GetUseDspMask());
    EXPECT_TRUE(poModel->GetConfigSetName().IsEmpty()) << "a mask chosen while the box is cleared is not stored";
    // The mask line still holds the Mask 2 selected while it was greyed out, so checking the box
    // again is enough for the next store to take it.
    poUseMask->OnEnter();
    poPage->StoreCtrls();
    EXPECT_EQ(StringC(L"Mask 2"), poModel->GetConfigSetName());

    // The method line has no choice with the id 7, so the selection fails and the page reports the
    // failed expression as the text searched for below.
    poModel->SetMethod(7);
    UTL::ClearAssertionReports();
    poPage->UpdateCtrls();
    EXPECT_TRUE(HasAssertion("m_poMethodCtrl->GetComboBoxInputCtrl()->SetSelectedId( poModel->GetMethod() )"));
}

TEST_F(ConfigTest, TakingAnElementsCodeCompletesAnElementWithout)
{
    SXS::SxsConfigModelC oModel;
    SXS::TemplateElementC oElement = Element(0, L"EP", SXS::CRC_AfterMeas);
    // The element is passed by pointer because the call also writes to it. Code type 0 counts as
    // no code: the default becomes type 3, recorded before measuring although the element says
    // after, and the name EP gives way to <None> in the model and in the element.
    oModel.SetDefaultCode(&oElement);
    EXPECT_EQ(3, oModel.GetDefaultCodeType());
    EXPECT_EQ(SXS::CRC_BeforeMeas, oModel.GetDefaultRecCode());
    EXPECT_EQ(StringC(L"<None>"), oModel.GetDefaultCodeName());
    EXPECT_EQ(StringC(L"<None>"), oElement.m_strCodeName);
    // An element with a code, here type 2, gives its type and name to the defaults unchanged.
    SXS::TemplateElementC oFree = Element(2, L"TOP", SXS::CRC_AfterMeas);
    oModel.SetDefaultCode(&oFree);
    EXPECT_EQ(2, oModel.GetDefaultCodeType());
    EXPECT_EQ(StringC(L"TOP"), oModel.GetDefaultCodeName());
}
} // namespace
