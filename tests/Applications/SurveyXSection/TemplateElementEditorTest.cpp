// The element editor inside the template editor: elements appended with F5 and F1, one
// edited to a free code recorded after the point, one inserted, one deleted; the keys of
// the Elements page by count, and the lines the code type shows.
#include "XsJobFixture.h"

#include "ABL/AttributeLineC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/TabbedDialogC.h"
#include "SXS_TPS_TpsSxsSurveyModel.h"
#include "SXS_TemplateElementController.h"
#include "SXS_TemplateElementDialog.h"
#include "SXS_TemplateElementsPage.h"
#include "SXS_TemplateGeneralPage.h"
#include "SXS_TemplateGeneralPageDlg.h"
#include "SXS_TemplateHandling.h"
#include "SXS_TemplateHandlingModel.h"
#include "SXS_TemplateManagement.h"
#include "SXS_TemplateModel.h"

namespace
{
// Drives the template editor and the element editor through key presses and checks the controls,
// the offered keys and the elements that result. SetUp wires one model to the helper, the
// configuration and a survey model, starts an application around the template list and leaves a
// new template named ROAD open on its Elements page, where the tests take over. The static helpers
// look up the editor and its dialog from the running application on each call, so they follow
// whichever controller is open at that moment.
class EditorApplicationC : public GUI::ApplicationC
{
};

class TemplateElementEditorTest : public XsJobFixture
{
protected:
    static constexpr long CTL_Templates = 3;
    using Dlg = SXS::TemplateElementDialogC;

    void SetUp() override
    {
        // The base fixture goes first, because Helper() and m_poConfig, used below, come from it.
        XsJobFixture::SetUp();
        m_poHelper = Helper();
        auto* poModel = new SXS::TemplateModelC();
        m_oModelHolder.SetModel(poModel);
        // The model gets a bare pointer while the fixture keeps the helper, so a test can still
        // look into the collection after the editor has closed.
        poModel->SetTemplateHelper(m_poHelper.get());
        poModel->SetConfigModel(m_poConfig);
        poModel->SetSurveyModel(new SXS::TPS::TpsSxsSurveyModelC());
        m_poList = new SXS::TemplatesManagementControllerC();
        ASSERT_TRUE(m_poList->SetModel(poModel));
        auto* poApplication = new EditorApplicationC();
        ASSERT_TRUE(poApplication->AddController(CTL_Templates, m_poList, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 12100);
        GUI::AppManagerC::Instance().DispatchEvents();
        // A new template named ROAD, on its Elements page.
        F(1);
        // The name is set straight in the input control of the General page. One is needed because
        // the editor refuses an empty name when F1 closes it.
        auto* poGeneral = dynamic_cast<GUI::StandardDialogC*>(
            Editor()->GetPageController(SXS::TemplateHandlingControllerC::PAGE_General)
                ->GetDialog(SXS::TemplateGeneralPageControllerC::CTL_General));
        dynamic_cast<GUI::ComboLineCtrlC*>(poGeneral->GetCtrl(SXS::TemplateGeneralPageDialogC::CTRL_Name))
            ->GetStringInputCtrl()
            ->SetString(L"ROAD");
        Editor()->SelectPage(SXS::TemplateHandlingControllerC::PAGE_Elements);
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    // Works off the pending events after the key, so that a dialog opened or closed by it is in
    // its new state before the test looks.
    static void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // The index counts from 0 and the key labels from 1: F(0) presses F1 and F(4) presses F5.
    static void F(unsigned short unIndex)
    {
        GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(unIndex));
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    static GUI::ApplicationC* Running() { return GUI::AppManagerC::Instance().GetActiveApplication(); }
    // Gives null once the active controller of the list is no template editor; the tests take that
    // as the sign that the editor has closed.
    static SXS::TemplateHandlingControllerC* Editor()
    {
        return dynamic_cast<SXS::TemplateHandlingControllerC*>(
            Running()->GetController(CTL_Templates)->GetActiveController());
    }
    // Needs an open editor, since no pointer here is checked. Call it, and Elements, before the F1
    // that closes the editor.
    SXS::TemplateC& Template() const
    {
        auto* poModel = dynamic_cast<SXS::TemplateHandlingModelC*>(Editor()->GetModel());
        return *poModel->GetTemplate();
    }
    // The dialog is found through the deepest controller, so the result is null while that is
    // anything but the element controller, such as on the bare Elements page.
    static GUI::StandardDialogC* ElementDialog()
    {
        auto* poController = dynamic_cast<SXS::TemplateElementControllerC*>(
            GUI::AppManagerC::GetDeepestController(Running()));
        return poController == nullptr
                   ? nullptr
                   : dynamic_cast<GUI::StandardDialogC*>(poController->GetDialog(SXS::TemplateElementControllerC::CTL_Element));
    }
    // Null can mean that no element dialog is open, that it has no control with this id, or that
    // the control is no combo line. A switch of the code type exchanges lines, hence a new lookup
    // on each call.
    static GUI::ComboLineCtrlC* Line(long lId)
    {
        return ElementDialog() == nullptr ? nullptr : dynamic_cast<GUI::ComboLineCtrlC*>(ElementDialog()->GetCtrl(lId));
    }
    // Joins the keys that resolve and carry a label; a key with an empty label counts as not
    // offered. Indexes 0, 1 and 4 give "F1F2F5".
    static std::string Keys()
    {
        std::string strKeys;
        for (unsigned short un = 0; un < 6; ++un)
        {
            GUI::FKeyDef oDef;
            GUI::FunctionKeyEventI* poReceiver = nullptr;
            if (GUI::AppManagerC::ResolveFunctionKey(Running(), un, oDef, poReceiver) && !oDef.strLable.IsEmpty())
            {
                strKeys += "F" + std::to_string(un + 1);
            }
        }
        return strKeys;
    }
    // The elements as "number:code type:code:recording".
    std::vector<std::string> Elements() const
    {
        std::vector<std::string> vecElements;
        for (const SXS::TemplateElementC& oElement : Template().m_vecElements)
        {
            // An element numbered 2 with code type 2, code TOP and recording 2 becomes
            // "2:2:TOP:2". The attribute is left out, so tests check it separately.
            vecElements.push_back(std::to_string(oElement.m_ucNumber) + ":" + std::to_string(oElement.m_eCodeType) + ":" +
                                  oElement.m_strCodeName.ToUtf8() + ":" + std::to_string(oElement.m_eCodingRecCode));
        }
        return vecElements;
    }

    // Declared before m_oModelHolder and therefore destroyed after it; the model in the holder was
    // given a bare pointer to this helper.
    std::unique_ptr<SXS::TemplateHelperC> m_poHelper;
    GUI::ModelHandlerC m_oModelHolder;
    SXS::TemplatesManagementControllerC* m_poList = nullptr;
};

// The blocks build on each other: the elements and the selected row left by one are what the next
// starts from, so no step can be moved or dropped without changing the texts expected later.
TEST_F(TemplateElementEditorTest, ElementsAreAppendedEditedInsertedAndDeleted)
{
    EXPECT_EQ("F1F2", Keys()) << "an empty template offers append only";
    F(1);
    ASSERT_NE(nullptr, ElementDialog());
    EXPECT_EQ("F1F5", Keys());
    EXPECT_EQ(StringC(L"1"), Line(Dlg::CTRL_Element)->GetShownText());
    EXPECT_EQ(SXS::SCT_ThematicCodes, Line(Dlg::CTRL_CodeType)->GetComboBoxInputCtrl()->GetSelectedId())
        << "a new element is a list code";
    EXPECT_EQ(nullptr, Line(Dlg::CTRL_RecFreeCode));
    ASSERT_NE(nullptr, Line(Dlg::CTRL_PointCode));
    ASSERT_NE(nullptr, Line(Dlg::CTRL_PointCodeDesc));
    ASSERT_NE(nullptr, Line(Dlg::CTRL_PointCodeAttribute));
    ASSERT_TRUE(Line(Dlg::CTRL_PointCode)->GetComboBoxInputCtrl()->SelectText(L"EP"));
    // SelectText works on the input control inside the line; the test sends the choice event
    // itself so that the dialog can react before the description is read.
    Line(Dlg::CTRL_PointCode)->GetSubject().Notify(GUI::BaseCtrlC::EVT_ChoiceChanged, Dlg::CTRL_PointCode);
    EXPECT_EQ(StringC(L"The code EP"), Line(Dlg::CTRL_PointCodeDesc)->GetShownText());
    EXPECT_TRUE(Line(Dlg::CTRL_PointCodeAttribute)->OnTextEntered(L"asphalt"));
    // In the dialog F5 stores the element and goes on to the next, while on the Elements page it
    // inserts one. What F(4) does thus depends on which of the two is open.
    F(4);
    F(4);
    EXPECT_EQ(StringC(L"3"), Line(Dlg::CTRL_Element)->GetShownText()) << "F5 stored 1 and 2";
    // F1 stores the element on show before it closes the dialog, which makes three with the two
    // stored by F5.
    F(0);
    EXPECT_EQ(nullptr, ElementDialog());
    EXPECT_EQ((std::vector<std::string>{"1:3:EP:1", "2:3:EP:1", "3:3:EP:1"}), Elements());
    // Index 2 is element 3, for which no attribute was typed: the text entered for element 1 has
    // been handed on twice.
    EXPECT_EQ(StringC(L"asphalt"), StringC(Template().m_vecElements[2].m_oAttributeValue.GetWText()));
    EXPECT_EQ("F1F2F3F4F5", Keys());

    // Element 2 edited into a free code recorded after the point; the row of element 3, the
    // one appended last, is selected.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Up));
    // F3 edits the selected row. The line then shows number and total, "2/3", where an appended
    // element shows its number alone.
    F(2);
    ASSERT_NE(nullptr, ElementDialog());
    EXPECT_EQ(StringC(L"2/3"), Line(Dlg::CTRL_Element)->GetShownText());
    EXPECT_EQ("F1F5F6", Keys());
    ASSERT_TRUE(Line(Dlg::CTRL_CodeType)->OnSelect(SXS::SCT_FreeCode));
    EXPECT_EQ(nullptr, Line(Dlg::CTRL_PointCode));
    ASSERT_NE(nullptr, Line(Dlg::CTRL_FreeCode));
    ASSERT_NE(nullptr, Line(Dlg::CTRL_RecFreeCode));
    EXPECT_EQ(SXS::CRC_BeforeMeas, Line(Dlg::CTRL_RecFreeCode)->GetComboBoxInputCtrl()->GetSelectedId());
    EXPECT_TRUE(Line(Dlg::CTRL_FreeCode)->GetStringInputCtrl()->GetString().IsEmpty()) << "the code went with the switch";
    EXPECT_TRUE(Line(Dlg::CTRL_FreeCodeDesc)->GetShownText().IsEmpty()) << "no list code's description is left";
    // Moves the recording off its initial CRC_BeforeMeas, which turns the last field of the
    // element's text from 1 into 2.
    ASSERT_TRUE(Line(Dlg::CTRL_RecFreeCode)->OnSelect(SXS::CRC_AfterMeas));
    EXPECT_TRUE(Line(Dlg::CTRL_FreeCode)->OnTextEntered(L"TOP"));
    F(0);
    EXPECT_EQ((std::vector<std::string>{"1:3:EP:1", "2:2:TOP:2", "3:3:EP:1"}), Elements());

    // A new element inserted before element 2.
    F(4);
    ASSERT_NE(nullptr, ElementDialog());
    EXPECT_EQ("F1", Keys());
    // Nothing was entered, so the inserted element is stored with the free code TOP and recording
    // 2 it opened with. The old element 3 becomes number 4.
    F(0);
    EXPECT_EQ((std::vector<std::string>{"1:3:EP:1", "2:2:TOP:2", "3:2:TOP:2", "4:3:EP:1"}), Elements());

    // Deleting asks; no keeps the element.
    m_vAnswers = {GUI::KeyC::Function(0)};
    // The answer has to be waiting before F4 is pressed, because the box comes up while the key is
    // handled. F1 answers no and F6 yes.
    F(3);
    EXPECT_EQ(67, m_vBoxes.back().lNumber);
    EXPECT_EQ(4u, Elements().size());
    m_vAnswers = {GUI::KeyC::Function(5)};
    F(3);
    // The numbers close up to 1, 2, 3 after the deletion. Elements 2 and 3 were alike, so the
    // texts do not tell which of them went.
    EXPECT_EQ((std::vector<std::string>{"1:3:EP:1", "2:2:TOP:2", "3:3:EP:1"}), Elements());

    F(0);
    EXPECT_EQ(nullptr, Editor());
    // The finished template is now read from the helper's collection, as Template() no longer
    // works with the editor gone.
    ASSERT_EQ(1u, m_poHelper->GetTemplateCollection()->m_vecTemplates.size());
    const SXS::TemplateC& oStored = m_poHelper->GetTemplateCollection()->m_vecTemplates[0];
    EXPECT_EQ(3u, oStored.m_vecElements.size());
    EXPECT_TRUE(oStored.m_bAttributeSettingsSet) << "the configuration's attribute settings go with it";
}

// Thematic codes have no recording line: an empty line stands in its place, so that the
// lines below keep their places when the code type is switched.
TEST_F(TemplateElementEditorTest, ThematicCodesLeaveAnEmptyLineWhereTheRecordingLineWas)
{
    F(1);
    ASSERT_NE(nullptr, ElementDialog());
    // Checks the order of the controls, not just their presence. The bound n + 1 < count keeps the
    // neighbour in range and copes with an empty dialog, where count - 1 would wrap around. A
    // result of 0 means that the code type line is missing or last.
    const auto LineAfterCodeType = []() {
        const GUI::StandardDialogC* poDialog = ElementDialog();
        for (size_t n = 0; n + 1 < poDialog->GetCtrlCount(); ++n)
        {
            if (poDialog->GetCtrlAt(n)->GetId() == Dlg::CTRL_CodeType)
            {
                return poDialog->GetCtrlAt(n + 1)->GetId();
            }
        }
        return 0L;
    };
    EXPECT_EQ(Dlg::CTRL_Filler, LineAfterCodeType()) << "a new element is a list code";
    ASSERT_TRUE(Line(Dlg::CTRL_CodeType)->OnSelect(SXS::SCT_FreeCode));
    EXPECT_EQ(Dlg::CTRL_RecFreeCode, LineAfterCodeType());
    // Asks GetCtrl directly, because Line would also give null for a control that is present but
    // no combo line.
    EXPECT_EQ(nullptr, ElementDialog()->GetCtrl(Dlg::CTRL_Filler));
    ASSERT_TRUE(Line(Dlg::CTRL_CodeType)->OnSelect(SXS::SCT_ThematicCodes));
    EXPECT_EQ(Dlg::CTRL_Filler, LineAfterCodeType());
    EXPECT_EQ(nullptr, Line(Dlg::CTRL_RecFreeCode));
    EXPECT_STREQ("gap", ElementDialog()->GetCtrl(Dlg::CTRL_Filler)->GetKind());
}

TEST_F(TemplateElementEditorTest, BackFromAnUnchangedEditChangesNothing)
{
    F(1);
    F(0);
    ASSERT_EQ(1u, Elements().size());
    auto* poModel = dynamic_cast<SXS::TemplateHandlingModelC*>(Editor()->GetModel());
    // Clears any mark left by storing the element, so that one found after ESC can come only from
    // the edit.
    poModel->SetModified(false);
    F(2);
    GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, ElementDialog());
    EXPECT_FALSE(poModel->IsModified());
    EXPECT_EQ(1u, Elements().size());
}

TEST_F(TemplateElementEditorTest, AppendingStopsAtFiftyElements)
{
    F(1);
    // The dialog opens on 1 and each F5 goes one further, so 49 presses reach 50 and the other
    // three must have no effect.
    for (int n = 0; n < 52; ++n)
    {
        F(4);
    }
    EXPECT_EQ(StringC(L"50"), Line(Dlg::CTRL_Element)->GetShownText()) << "F5 on 50 does nothing";
    F(0);
    EXPECT_EQ(50u, Elements().size()) << "F1 adds element 50";
    EXPECT_EQ("F1F3F4", Keys()) << "neither append nor insert at 50";
}

TEST_F(TemplateElementEditorTest, WithoutAttributeDisplayNoAttributeLineIsShown)
{
    // This is the configuration object the model was given in SetUp, so the change reaches the
    // dialog that F2 opens next.
    m_poConfig->SetShowAttribute(false);
    F(1);
    EXPECT_EQ(nullptr, Line(Dlg::CTRL_PointCodeAttribute));
    EXPECT_EQ(nullptr, Line(Dlg::CTRL_FreeCodeAttribute));
}
} // namespace

// F5 hands the element's attribute on to the next one; a code without that attribute
// must not take it, nor may a code keep a value beyond its attributes.
TEST_F(TemplateElementEditorTest, AnElementTakesOnlyTheAttributesItsCodeDefines)
{
    // One round: the configured attribute index, the code chosen for the second element, and
    // whether the first and the second element keep the typed value.
    struct CaseS
    {
        unsigned char ucAttribNum;
        const wchar_t* pszNextCode;
        bool bFirstKeeps;
        bool bNextKeeps;
    };
    // EP has two attributes, KERB none.
    for (const CaseS& oCase : {CaseS{0, L"KERB", true, false}, CaseS{1, L"EP", true, true}, CaseS{2, L"EP", false, false}})
    {
        // EP defines the indexes 0 and 1. Index 0 is kept by EP but not by KERB, index 1 by both
        // EP elements, and index 2 is dropped from the first element already. std::to_string
        // widens the unsigned char to an int, so the trace shows a number and not a character.
        SCOPED_TRACE(std::to_string(oCase.ucAttribNum) + " " + StringC(oCase.pszNextCode).ToUtf8());
        m_poConfig->SetAttribNum(oCase.ucAttribNum);
        // The rounds share one template and each adds two elements, so nBefore is 0, 2 and 4.
        const size_t nBefore = Elements().size();
        F(1);
        ASSERT_NE(nullptr, Line(Dlg::CTRL_PointCodeAttribute));
        ASSERT_TRUE(Line(Dlg::CTRL_PointCode)->OnSelect(1));
        EXPECT_EQ(StringC(L"EP"), Line(Dlg::CTRL_PointCode)->GetShownText());
        // The line accepts the text even in the round with index 2; there the value is dropped
        // when F5 stores the element.
        EXPECT_TRUE(Line(Dlg::CTRL_PointCodeAttribute)->OnTextEntered(L"concrete"));
        F(4);
        EXPECT_EQ(oCase.bFirstKeeps ? StringC(L"concrete") : StringC(),
                  Line(Dlg::CTRL_PointCodeAttribute)->GetStringInputCtrl()->GetString())
            << "the next element starts with what the one stored holds";
        ASSERT_TRUE(Line(Dlg::CTRL_PointCode)->GetComboBoxInputCtrl()->SelectText(oCase.pszNextCode));
        Line(Dlg::CTRL_PointCode)->GetSubject().Notify(GUI::BaseCtrlC::EVT_ChoiceChanged, Dlg::CTRL_PointCode);
        EXPECT_EQ(oCase.bNextKeeps ? StringC(L"concrete") : StringC(),
                  Line(Dlg::CTRL_PointCodeAttribute)->GetStringInputCtrl()->GetString())
            << "the line shows what will be stored";
        F(0);
        ASSERT_EQ(nBefore + 2, Elements().size());
        // Both references are taken after the last append of the round, since appending can move
        // the elements of a vector.
        const SXS::TemplateElementC& oFirst = Template().m_vecElements[nBefore];
        const SXS::TemplateElementC& oNext = Template().m_vecElements[nBefore + 1];
        EXPECT_EQ(oCase.bFirstKeeps, oFirst.m_oAttributeValue.HasValue());
        EXPECT_EQ(oCase.bNextKeeps, oNext.m_oAttributeValue.HasValue());
        EXPECT_EQ(StringC(oCase.pszNextCode), oNext.m_strCodeName);
    }
}
