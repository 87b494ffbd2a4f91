// The survey page, its dialog and its template picker: the lines by the element's code
// type and the configuration, the display-mask page that follows the configuration and the
// framework's masks, the dialog's title and map layers, and the template list opened from
// the picker.
#include "XsSurveyFixture.h"

#include "ABL/DisplayMaskName.h"
#include "ABL/ComboLineFactoryI.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/ReflectorHeightLineC.h"
#include "ABL/SurveyModelC.h"
#include "ABL/SystemStateC.h"
#include "SXS_ConfigModel.h"
#include "GUI/ComboLineStringInputC.h"
#include "SXS_TemplateComboBox.h"
#include "SXS_TemplateCtrl.h"
#include "SXS_TemplateGeneralPage.h"
#include "SXS_TemplateGeneralPageDlg.h"
#include "SXS_TemplateHandling.h"
#include "SXS_TemplateHelper.h"
#include "SXS_TemplateManagement.h"
#include "SXS_TemplateModel.h"

namespace
{
using Page = SXS::SurveyPageDialogC;

// The lines of these kinds alive now: a line the page gives up must be deleted.
template <class LineT> struct LiveCountS
{
    // Each LineT has a counter of its own, because every instantiation of the template has its own
    // static.
    inline static int s_nLive = 0;
    LiveCountS() { ++s_nLive; }
    // A copy would raise no count but lower it when destroyed, so copying is ruled out.
    LiveCountS(const LiveCountS&) = delete;
    ~LiveCountS() { --s_nLive; }
};
// Carries the id of the reflector height line but derives from the plain combo line, so the page
// gets a control it cannot give the survey model to.
class UnboundLineC : public GUI::ComboLineCtrlC, public LiveCountS<UnboundLineC>
{
public:
    UnboundLineC() : GUI::ComboLineCtrlC(IC_Distance, ABL::ReflectorHeightLineC::LINE_ID) {}
};
// A proper reflector height line in type, whose binding fails at the last step.
class RefusingLineC : public ABL::ReflectorHeightLineC, public LiveCountS<RefusingLineC>
{
public:
    bool SetModel(GUI::ModelC*) override { return false; }
};
// Answers to the reflector height id but makes nothing, which is the case of a null line.
class NoLineFactoryC : public ABL::ComboLineFactoryI
{
public:
    NoLineFactoryC() : ABL::ComboLineFactoryI(ABL::ReflectorHeightLineC::LINE_ID, 0, 0) {}
    GUI::ComboLineCtrlC* Create(GUI::ModelC*) const override { return nullptr; }
};

// The accessors reach through m_poAppl and the page, so they can be used once StartSurvey has run.
// Changes made through Config() are expected on the page at once, without a key or a restart.
class SurveyPageTest : public XsSurveyFixture
{
protected:
    SXS::SxsConfigModelC& Config() const { return *m_poAppl->GetConfigModel(); }
    ABL::SurveyModelC& Model() const { return *m_poAppl->GetTpsSurveyModel(); }
    // The template line wraps the combo box, so two casts are needed. The inner one is used
    // unchecked and relies on the line being a TemplateCtrlC; the outer one gives null for another
    // input control.
    SXS::TemplateComboBoxC* Picker() const
    {
        return dynamic_cast<SXS::TemplateComboBoxC*>(
            dynamic_cast<SXS::TemplateCtrlC*>(Page()->GetCtrl(Page::LINE_Template))->GetInputCtrl());
    }
};

TEST_F(SurveyPageTest, TheLinesFollowTheElementsCodeType)
{
    // One element for each case below, in the same order: a thematic code, a free code, a code
    // missing from the job and no code.
    StartSurvey({Walk(L"W", {WithAttribute(Element(3, L"EP"), L"asphalt"), WithAttribute(Element(2, L"TOP"), L"new"),
                             Element(3, L"GONE"), Element(0, L"")})});
    // F counts from 0, so this is F4, which starts the walk on the first element.
    F(3);
    const struct
    {
        // The line ids and the text on the code line are what the page shows; the remaining fields
        // are what the survey model must hold for the same element.
        const char* pszCase;
        std::vector<long> vecIds;
        std::string strCode;
        std::string strThematic;
        long lType;
        std::string strFree;
        std::string strAttribute;
    } aCases[] = {
        {"thematic", {1, 321, 2, 3, 5, 6, 47}, "EP", "EP", 3, "", "asphalt"},
        {"free", {1, 321, 2, 3, 4, 26, 47}, "TOP", "", 0, "TOP", "new"},
        {"a code the job lacks", {1, 321, 2, 3, 5, 6, 47}, "", "", 0, "", ""},
        {"no code", {1, 321, 2, 3, 5, 47}, "", "", 0, "", ""}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        EXPECT_EQ(oCase.vecIds, LineIds());
        // Four lines precede the code line in each case, so index 4 gives 5 for a thematic code
        // and 4 for a free one.
        const long lCodeLine = oCase.vecIds[4];
        EXPECT_EQ(oCase.strCode, Line(lCodeLine));
        EXPECT_EQ(StringC::FromUtf8(oCase.strThematic), Model().GetThematicCode());
        EXPECT_EQ(oCase.lType, Model().GetThematicCodeType());
        EXPECT_EQ(StringC::FromUtf8(oCase.strFree), Model().GetFreeCode());
        const ODM::DbVariantC oValue = Model().GetAttributeValue(0);
        // The third and fourth elements leave the attribute without a value; it is then compared
        // as empty text and not read.
        EXPECT_EQ(oCase.strAttribute, oValue.HasValue() ? StringC(oValue.GetWText()).ToUtf8() : std::string());
        // After every change of element the attribute line is read-only.
        if (const GUI::BaseCtrlC* poAttribute = Page()->GetCtrl(oCase.vecIds[5]); oCase.vecIds[5] != 47)
        {
            ASSERT_NE(nullptr, poAttribute);
            EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poAttribute->GetCtrlState());
        }
        // Goes on to the next element, so the cases must keep the order of the template.
        ShiftF(3);
    }
    EXPECT_TRUE(m_poAppl->GetTpsSurveyModel()->GetCode().IsNull()) << "no code record for a code without one";
}

TEST_F(SurveyPageTest, AReflectorHeightLineThatCannotBeBoundLeavesThePageWithoutIt)
{
    // The factories are registered by address, so they live outside the loop and outlast each
    // registration.
    const NoLineFactoryC oNoLine;
    const ABL::ComboLineMakerC<UnboundLineC> oUnbound(ABL::ReflectorHeightLineC::LINE_ID, 0, 0);
    const ABL::ComboLineMakerC<RefusingLineC> oRefusing(ABL::ReflectorHeightLineC::LINE_ID, 0, 0);
    const struct
    {
        const char* pszCase;
        const ABL::ComboLineFactoryI* poFactory;
        // The expression text of the one assertion expected: a null line is caught by the pointer
        // check, the two others by a plain false.
        const char* pszReport;
    } aCases[] = {{"no line made", &oNoLine, "0!=m_poReflHtCtrl"},
                  {"a line without a model part", &oUnbound, "false"},
                  {"a line refusing the survey model", &oRefusing, "false"}};
    ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Reports add up over the cases, and the count below must be that of this start alone.
        UTL::ClearAssertionReports();
        // Registered before the start, because the page asks for its reflector height line while
        // it is being built.
        poInfo->RegisterComboLineFactory(ABL::ReflectorHeightLineC::LINE_ID, ABL::AppSystemInfoC::FRAMEWORK_APPL,
                                         oCase.poFactory);
        StartSurvey();
        // Taken out straight after the start, so that the next case does not meet this factory as
        // well.
        ASSERT_TRUE(poInfo->RemoveComboLineFactory(ABL::ReflectorHeightLineC::LINE_ID,
                                                   ABL::AppSystemInfoC::FRAMEWORK_APPL, oCase.poFactory));
        ASSERT_NE(nullptr, Survey());
        // The usual list without 321; a failed line must not stop the ones after it from being
        // made.
        EXPECT_EQ((std::vector<long>{1, 2, 3, 5, 6, 47}), LineIds()) << "every other line is made";
        EXPECT_EQ("1/3", Line(Page::LINE_Element));
        // The survey is still open here, so a count of zero shows that the page deleted the line
        // when binding failed, not when it closed.
        EXPECT_EQ(0, LiveCountS<UnboundLineC>::s_nLive + LiveCountS<RefusingLineC>::s_nLive) << "the line is deleted";
        ASSERT_EQ(1u, UTL::GetAssertionReports().size());
        EXPECT_EQ(oCase.pszReport, UTL::GetAssertionReports()[0].strExpression);
        // Ends this survey so that the next case builds its page anew.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(SurveyPageTest, TheAttributeAndDistanceLinesFollowTheConfiguration)
{
    StartSurvey();
    // The full set of lines, to which the page must return once the settings are back.
    const std::vector<long> vecAll{1, 321, 2, 3, 5, 6, 47};
    EXPECT_EQ(vecAll, LineIds());
    Config().SetShowAttribute(false);
    EXPECT_EQ((std::vector<long>{1, 321, 2, 3, 5, 47}), LineIds());
    // Made anew while the walk runs, the line takes input until the element changes.
    F(3);
    Config().SetShowAttribute(true);
    EXPECT_EQ(vecAll, LineIds()) << "inserted before the distance line";
    ASSERT_NE(nullptr, Page()->GetCtrl(6));
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, Page()->GetCtrl(6)->GetCtrlState());
    Config().SetAttribNum(3);
    EXPECT_EQ((std::vector<long>{1, 321, 2, 3, 5, 9, 47}), LineIds());
    // Forward and back again: the element is the same as before, but the change of element has
    // made the attribute line read-only.
    ShiftF(3);
    ShiftF(2);
    ASSERT_NE(nullptr, Page()->GetCtrl(9));
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, Page()->GetCtrl(9)->GetCtrlState());
    Config().SetShowDist(0);
    EXPECT_EQ((std::vector<long>{1, 321, 2, 3, 5, 9}), LineIds());
    // Both settings go back to their first values, and the lines must return in the old order and
    // not in the order of the calls.
    Config().SetAttribNum(0);
    Config().SetShowDist(1);
    EXPECT_EQ(vecAll, LineIds());
    // The element's attribute goes to the model only under the configured number.
    EXPECT_TRUE(Model().GetAttributeValue(0).HasValue());
    // The element's attribute belongs to number 0. After the two steps load the element again, the
    // model must hold nothing under number 1.
    Config().SetAttribNum(1);
    ShiftF(3);
    ShiftF(2);
    EXPECT_FALSE(Model().GetAttributeValue(1).HasValue());
}

TEST_F(SurveyPageTest, TheDisplayMaskPageFollowsTheConfigurationAndTheMasks)
{
    StartSurvey();
    // Writes the tabs as one text with a star after the active one, so "General* Map " means two
    // pages with the first in front.
    const auto Tabs_ = [this]() {
        std::string strTabs;
        for (short n = 0; n < Tabs()->GetPageCount(); ++n)
        {
            strTabs += Tabs()->GetPageTitle(n).ToUtf8() + (n == Tabs()->GetActivePageIndex() ? "* " : " ");
        }
        return strTabs;
    };
    EXPECT_EQ("General* Map ", Tabs_()) << "the configuration names no mask";
    EXPECT_TRUE(Tabs()->SetActivePage(1));
    Config().SetConfigSetName(StringC(L"Mask 2"));
    // The mask page goes in at index 1 and pushes the map from 1 to 2; the active page has to move
    // along with it.
    EXPECT_EQ("General Mask 2 Map* ", Tabs_()) << "the map stays in front";
    Config().SetConfigSetName(StringC(L"Mask 3"));
    EXPECT_EQ("General Mask 3 Map* ", Tabs_());
    EXPECT_TRUE(Tabs()->SetActivePage(1));
    // The mask page is in front when it is removed, so the dialog must choose another active page,
    // the general one.
    Config().SetUseDspMask(false);
    EXPECT_EQ("General* Map ", Tabs_());
    // The configuration kept the name Mask 3 while masks were off, so the same page comes back
    // without naming it again.
    Config().SetUseDspMask(true);
    EXPECT_TRUE(Tabs()->SetActivePage(2));
    EXPECT_EQ("General Mask 3 Map* ", Tabs_());
    // The configuration still names Mask 3, but a mask missing from the framework's list gets no
    // page.
    ABL::SystemStateC::Instance()->SetDisplayMasks({StringC(L"Mask 1"), StringC(L"Mask 2")});
    EXPECT_EQ("General Map* ", Tabs_()) << "the framework took the mask away";
    // Listing the mask again is enough to restore its page; the configuration is not touched in
    // between.
    ABL::SystemStateC::Instance()->SetDisplayMasks({StringC(L"Mask 1"), StringC(L"Mask 2"), StringC(L"Mask 3")});
    EXPECT_EQ("General Mask 3 Map* ", Tabs_());
    // Filled in by the lookup below; 1 is the place between the general page and the map.
    short nIndex = 0;
    EXPECT_NE(nullptr, Tabs()->GetDialogForId(SXS::SurveyDialogC::PAGE_DisplayMask, nIndex));
    EXPECT_EQ(1, nIndex);
}

TEST_F(SurveyPageTest, TheDialogIsTitledWithTheJobAndItsMapHasTheJobsLayersInOrder)
{
    StartSurvey();
    EXPECT_EQ("Cross-section survey: XsMeas", Tabs()->GetTitle().ToUtf8());
    ABL::MapDialogC* poMap = Survey()->GetMapDialog();
    ASSERT_NE(nullptr, poMap);
    std::vector<std::string> vecLayers;
    for (size_t n = 0; n < poMap->GetLayerCount(); ++n)
    {
        // Id and kind in one text, such as "1points", so one comparison covers both and the
        // drawing order.
        vecLayers.push_back(std::to_string(poMap->GetLayerAt(n)->GetId()) + poMap->GetLayerAt(n)->GetKind());
    }
    EXPECT_EQ((std::vector<std::string>{"1points", "2lines", "3areas", "4track", "5cad"}), vecLayers);
    // Without a job the title names none.
    GUI::AppManagerC::Instance().DeleteApplications();
    // The running survey is deleted first, so no open page works on the job when it is taken away.
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(), 0);
    auto* poModel = new SXS::TPS::TpsSxsSurveyModelC();
    poModel->SetConfigModel(new SXS::SxsConfigModelC());
    // Declared before the controller and therefore destroyed after it, so the model outlasts the
    // controller that uses it.
    GUI::ModelHandlerC oHolder;
    oHolder.SetModel(poModel);
    SXS::TPS::TpsSurveyControllerC oController(poModel->GetConfigModel(), poModel);
    EXPECT_EQ("Cross-section survey: ",
              oController.GetDialog(SXS::SurveyControllerC::DLG_Survey)->GetTitle().ToUtf8());
}

TEST_F(SurveyPageTest, ThePickerOpensTheListAndTakesWhatItChose)
{
    // The templates differ in length, so the element line tells them apart as well: 1/1 for A and
    // 1/2 for B.
    StartSurvey({Walk(L"A", {Element(3, L"EP")}), Walk(L"B", {Element(3, L"EP"), Element(4, L"KERB")})});
    ASSERT_EQ("A", Line(Page::LINE_Template));
    ASSERT_TRUE(Page()->SetFocus(Page::LINE_Template));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    // The list's controller is fetched after Enter has opened the list, and kept to compare with
    // the one of the second opening.
    auto* poList = dynamic_cast<SXS::TemplatesManagementControllerC*>(
        Picker()->GetController(SXS::TemplateComboBoxC::CTL_TemplateManagementController));
    ASSERT_NE(nullptr, poList);
    // Back after moving to another row shows the template chosen before.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ("A", Line(Page::LINE_Template));
    EXPECT_EQ("1/1", Line(Page::LINE_Element));
    // F1 on the other row takes it; the list opened again is the same one.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    // The same address shows that the picker reuses its list controller instead of making another.
    EXPECT_EQ(poList, Picker()->GetController(SXS::TemplateComboBoxC::CTL_TemplateManagementController));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    // F1 confirms the row under the cursor. The name, the element count and the page's own answer
    // must then agree on B.
    F(0);
    EXPECT_EQ("B", Line(Page::LINE_Template));
    EXPECT_EQ("1/2", Line(Page::LINE_Element));
    StringC strName;
    Page()->GetTemplateName(strName);
    EXPECT_EQ(StringC(L"B"), strName);
    // A template typed on the line is the one the survey takes.
    Page()->GetCtrl(Page::LINE_Template)->OnTextEntered(StringC(L"A"));
    // Typing goes past the list altogether, yet the shown text and the name handed to the survey
    // must both change.
    EXPECT_EQ("A", Line(Page::LINE_Template));
    Page()->GetTemplateName(strName);
    EXPECT_EQ(StringC(L"A"), strName);
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

TEST_F(SurveyPageTest, ATemplateCreatedInThePickersListIsTakenAndStoredInTheJob)
{
    StartSurvey({Walk(L"A", {Element(3, L"EP")})});
    ASSERT_TRUE(Page()->SetFocus(Page::LINE_Template));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    auto* poList = dynamic_cast<SXS::TemplatesManagementControllerC*>(
        Picker()->GetController(SXS::TemplateComboBoxC::CTL_TemplateManagementController));
    ASSERT_NE(nullptr, poList);
    // NEW: a template named NEW with two elements, stored back into the list.
    F(1);
    // The editor runs as the active controller of the list, so it is null here if NEW opened
    // nothing.
    auto* poEditor = dynamic_cast<SXS::TemplateHandlingControllerC*>(poList->GetActiveController());
    ASSERT_NE(nullptr, poEditor);
    auto* poGeneral = dynamic_cast<GUI::StandardDialogC*>(
        poEditor->GetPageController(SXS::TemplateHandlingControllerC::PAGE_General)
            ->GetDialog(SXS::TemplateGeneralPageControllerC::CTL_General));
    // The name is written straight into the line's input control, in place of typing it key by
    // key.
    dynamic_cast<GUI::ComboLineCtrlC*>(poGeneral->GetCtrl(SXS::TemplateGeneralPageDialogC::CTRL_Name))
        ->GetStringInputCtrl()
        ->SetString(L"NEW");
    poEditor->SelectPage(SXS::TemplateHandlingControllerC::PAGE_Elements);
    // The page change has to be worked off before the next keys, or they would not reach the
    // elements page.
    GUI::AppManagerC::Instance().DispatchEvents();
    // F2, F5, F1 and F1 again: together they give the template its two elements, store it and
    // close the editor.
    F(1);
    F(4);
    F(0);
    F(0);
    ASSERT_EQ(nullptr, poList->GetActiveController()) << "the editor closed";
    EXPECT_TRUE(m_vBoxes.empty());
    // F1 in the list takes the new template.
    F(0);
    EXPECT_EQ("NEW", Line(Page::LINE_Template));
    EXPECT_EQ("1/2", Line(Page::LINE_Element));
    StringC strName;
    Page()->GetTemplateName(strName);
    EXPECT_EQ(StringC(L"NEW"), strName);
    // Taking the template has also made it the one used last, and A is still in the job.
    EXPECT_EQ((std::vector<std::string>{"A", "NEW", "last=NEW"}), StoredNames());
    // The walk goes along it.
    F(3);
    // Starting the walk stays on the first element, which shows that the new template can be
    // surveyed and not just listed.
    EXPECT_EQ("1/2", Line(Page::LINE_Element));
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

TEST_F(SurveyPageTest, APickerOnAJobWithoutTemplatesIsEmpty)
{
    WriteTemplates({});
    // Picker and model both get the bare pointer, so the helper is declared first and destroyed
    // last.
    auto poHelper = Helper();
    SXS::TemplateCtrlC oPicker(poHelper.get());
    auto* poModel = new SXS::TemplateModelC();
    poModel->SetTemplateHelper(poHelper.get());
    EXPECT_TRUE(oPicker.SetModel(poModel));
    // Filled beforehand, so that an empty result proves the call cleared the name and did not
    // merely leave it alone.
    StringC strName(L"x");
    oPicker.GetTemplateName(strName);
    EXPECT_TRUE(strName.IsEmpty());
    EXPECT_TRUE(oPicker.GetShownText().IsEmpty());
}
} // namespace
