// The template editor on the template copy: its name unique among the templates, the
// reference height and whether the vertices keep their heights when it changes, its layers
// added, edited, deleted and copied under the copy-name rule, and the layers kept in height
// order.
#include "PlanEditorFixture.h"

#include "CVE_CopyName.h"
#include "CVE_LayerController.h"
#include "CVE_LayerDialog.h"
#include "CVE_LayerGeneralPage.h"
#include "CVE_LayerList.h"
#include "CVE_TemplateController.h"
#include "CVE_TemplateDialog.h"
#include "CVE_TemplateGeneralPage.h"
#include "CVE_TemplateList.h"
#include "CVE_XSectionList.h"
#include "GUI/CheckBoxCtrlC.h"

#include <memory>

namespace AlidorTest
{
namespace
{
using General = CVE::TemplateGeneralPageC;

TEST(CopyNameTest, TheCopyTakesTheFirstFreeNumberAfterItsBaseName)
{
    // The numbers start at 2, and a number in brackets at the end may be dropped to find the base
    // name: Road(7) gives Road (2), and Road (2) gives Road (3) because 2 is taken. The (1) of
    // A(1) stays in the name, as do brackets without a number.
    const struct
    {
        const wchar_t* pszSource;
        std::vector<std::wstring> vecTaken;
        const char* pszCopy;
    } aCases[] = {
        {L"Road", {L"Road", L"Road (2)"}, "Road (3)"},
        {L"Road (2)", {L"Road", L"Road (2)"}, "Road (3)"},
        {L"Road(7)", {L"Road(7)"}, "Road (2)"},
        {L"A(1)", {L"A(1)"}, "A(1) (2)"},
        {L"(abc)", {L"(abc)"}, "(abc) (2)"},
        {L"Name)", {L"Name)"}, "Name) (2)"},
        {L"Base", {L"Base", L"Base (2)"}, "Base (3)"},
    };
    for (const auto& oCase : aCases)
    {
        // MakeCopyName knows no list; it asks this function whether a name is taken. The
        // comparison is exact, including case and spaces.
        const StringC strCopy = CVE::MakeCopyName(StringC(oCase.pszSource), [&oCase](const StringC& strName) {
            return std::find(oCase.vecTaken.begin(), oCase.vecTaken.end(), std::wstring(strName.GetWStr())) !=
                   oCase.vecTaken.end();
        });
        EXPECT_EQ(oCase.pszCopy, strCopy.ToUtf8()) << strCopy.ToUtf8();
    }
}

// Opens the template editor beneath the running application, on a template copy held by the model.
// The fixture owns the list iterator, and the model has just a plain pointer to it.
class TemplateEditingTest : public PlanEditorTest
{
protected:
    static constexpr long CTL_Template = 92;

    void TearDown() override
    {
        // The model's pointer is cleared before the iterator is destroyed, so that it never points
        // at a dead one. Without an application there is no model to clear it in.
        if (m_poApp != nullptr)
        {
            Model().m_poTemplateListIter = nullptr;
        }
        m_poTemplates.reset();
        PlanEditorTest::TearDown();
    }
    static CVE::XSecLayerC Layer(const wchar_t* pszName, double dCLHeight)
    {
        CVE::XSecLayerC oLayer;
        oLayer.m_strName = StringC(pszName);
        oLayer.m_vecXSectsVertices = {{0.0, dCLHeight}, {3.5, dCLHeight - 0.07}};
        // The vertex names are built from the layer's name, as in "R1:Top (2)", so the name has to
        // be set before this call.
        oLayer.RenameVertices();
        return oLayer;
    }
    // The design's templates Path and Road; Road (with layers Top and Base, reference height
    // 100) is edited, or a new one.
    void EditTemplate(bool bNew = false)
    {
        // A test may call this several times, as the loops do; the design is made once and the
        // editor and the templates are made anew.
        if (m_poApp == nullptr)
        {
            NewDesign();
        }
        // Taken down from the user to the used: the editor first, then the model's pointer and the
        // iterator, whose rows point at templates, and last the store itself.
        m_poApp->GetController(App::CTL_Menu)->RemoveController(CTL_Template);
        Model().m_poTemplateListIter = nullptr;
        m_poTemplates.reset();
        m_vecMessages.clear();
        CVE::XMLManagerC::Instance()->GetTemplateStore().Clear();
        for (const wchar_t* pszName : {L"Road", L"Path"})
        {
            CVE::XSecTemplateC oTemplate;
            oTemplate.m_strName = StringC(pszName);
            oTemplate.m_dRefHeight = 100.0;
            oTemplate.m_bUseRefHeight = true;
            oTemplate.m_vecLayers = {Layer(L"Top", 0.0), Layer(L"Base", -0.3)};
            CVE::XMLManagerC::Instance()->GetTemplateStore().AddTemplate(oTemplate);
        }
        m_poTemplates = std::make_unique<CVE::TemplateListIteratorC>(&Model());
        Model().m_poTemplateListIter = m_poTemplates.get();
        // Makes Road the current row; the copy below is taken from whichever row is current.
        m_poTemplates->SearchName(StringC(L"Road"), false);
        Model().m_bNewTemplate = bNew;
        // A copy by value, so typing in the editor changes this object and not the template in the
        // list. Tests read the outcome through Copy(). A new template starts from an empty one.
        Model().m_pTemplateCopy = std::make_unique<CVE::XSecTemplateC>(
            bNew ? CVE::XSecTemplateC() : *m_poTemplates->GetRowData()->m_poTemplate);
        m_poEditor = new CVE::TemplateControllerC(&Model());
        // An ASSERT here ends EditTemplate alone. A test that goes on would then find no editor in
        // place.
        ASSERT_TRUE(m_poApp->GetActiveController()->AddController(CTL_Template, m_poEditor, true));
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // Asks the parent controller instead of looking at m_poEditor, which is not reset when the
    // editor closes.
    bool IsOpen() const { return m_poApp->GetActiveController()->GetController(CTL_Template) != nullptr; }
    void ShowLayers() { Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right)); }
    General& GeneralPage() const { return *m_poEditor->GetTemplateDialog()->GetGeneralPage(); }
    void Enter(long lLine, const std::wstring& strText)
    {
        ASSERT_TRUE(GeneralPage().SetFocus(lLine));
        Type(strText);
    }
    CVE::XSecTemplateC& Copy() const { return *Model().m_pTemplateCopy; }
    CVE::LayerListIteratorC& Layers() const { return *Model().m_poLayerListIter; }
    std::vector<std::string> LayerNames() const
    {
        std::vector<std::string> vecNames;
        for (const CVE::XSecLayerC& oLayer : Copy().m_vecLayers)
        {
            vecNames.push_back(oLayer.m_strName.ToUtf8());
        }
        return vecNames;
    }

    std::unique_ptr<CVE::TemplateListIteratorC> m_poTemplates;
    CVE::TemplateControllerC* m_poEditor = nullptr;
};

TEST_F(TemplateEditingTest, TheNameMustDifferFromTheOtherTemplates)
{
    EditTemplate();
    // An empty line sets the name apart from the reference height.
    ASSERT_EQ(4u, GeneralPage().GetCtrlCount());
    EXPECT_EQ(General::CTRL_Name, GeneralPage().GetCtrlAt(0)->GetId());
    EXPECT_STREQ("gap", GeneralPage().GetCtrlAt(1)->GetKind());
    EXPECT_EQ(General::CTRL_UseRefHeight, GeneralPage().GetCtrlAt(2)->GetId());
    // F1 closes the editor although Road is among the stored templates: the template being edited
    // is left out of the comparison.
    F(0);
    EXPECT_FALSE(IsOpen()) << "its own name is kept";
    EXPECT_EQ("Road", Copy().m_strName.ToUtf8());

    EditTemplate(true);
    EXPECT_EQ("New template", m_poEditor->GetTemplateDialog()->GetTitle().ToUtf8());
    Enter(General::CTRL_Name, L"Path");
    // F1 is pressed from the layers page on purpose: the refusal has to bring back the general
    // page and put the focus on the name.
    ShowLayers();
    F(0);
    EXPECT_EQ(std::vector<long>{65}, m_vecMessages);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(0, m_poEditor->GetTemplateDialog()->GetActivePageIndex());
    EXPECT_EQ(General::CTRL_Name, GeneralPage().GetFocusCtrl()->GetId());
}

TEST_F(TemplateEditingTest, AReferenceHeightChangedUnderLayersAsksAboutTheVertices)
{
    const struct
    {
        unsigned short nAnswer;
        double dRefHeight;
        double dOuterHeight;
        // Vertex heights are relative to the reference height. F1 keeps them, so the outer vertex
        // rises to 101 - 0.07 = 100.93. F4 keeps the level it had, 100 - 0.07 = 99.93, which under
        // 101 is -1.07. F6 takes the typed height back and leaves the template unmodified.
        bool bModified;
    } aCases[] = {{GUI::FKEY_F1, 101.0, -0.07, true}, {GUI::FKEY_F4, 101.0, -1.07, true}, {GUI::FKEY_F6, 100.0, -0.07, false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nAnswer);
        EditTemplate();
        m_vecMessages.clear();
        // The answer has to be waiting before the text is entered, since entering it raises the
        // question.
        Answer({oCase.nAnswer});
        Enter(General::CTRL_RefHeight, L"101");
        EXPECT_EQ(std::vector<long>{6154}, m_vecMessages);
        EXPECT_DOUBLE_EQ(oCase.dRefHeight, Copy().m_dRefHeight);
        EXPECT_NEAR(oCase.dOuterHeight, Copy().m_vecLayers[0].m_vecXSectsVertices[1].m_dHeight, 1e-9);
        EXPECT_DOUBLE_EQ(0.0, Copy().m_vecLayers[0].m_vecXSectsVertices[0].m_dHeight) << "the centre line stays";
        EXPECT_EQ(oCase.bModified, m_poEditor->IsModified());
    }
}

TEST_F(TemplateEditingTest, TheReferenceHeightSwitchSetsTheDisplayModeAndAsksNothingOnLeaving)
{
    EditTemplate();
    EXPECT_EQ(2, Model().GetConfigModel()->m_nTemplateChoice);
    ASSERT_TRUE(GeneralPage().SetFocus(General::CTRL_UseRefHeight));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    EXPECT_FALSE(Copy().m_bUseRefHeight);
    // The switch is also kept in the configuration, as 2 with the reference height and 1 without.
    // It does not count as a change of the template, so Esc closes the editor without a question.
    EXPECT_EQ(1, Model().GetConfigModel()->m_nTemplateChoice);
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, GeneralPage().GetCtrl(General::CTRL_RefHeight)->GetCtrlState());
    EXPECT_FALSE(m_poEditor->IsModified());
    Esc();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(m_vecMessages.empty());
}

TEST_F(TemplateEditingTest, LayersAreAddedCopiedAndDeletedInHeightOrder)
{
    EditTemplate();
    ShowLayers();
    // F5 on Top: "Top (2)" with Top's vertices, in front of Top (an equal height goes first).
    F(4);
    EXPECT_EQ((std::vector<std::string>{"Top (2)", "Top", "Base"}), LayerNames());
    // The copy becomes the current layer, and its vertices are renamed after it.
    EXPECT_EQ("Top (2)", Layers().GetElementStr().ToUtf8());
    EXPECT_EQ("R1:Top (2)", Copy().m_vecLayers[0].m_vecXSectsVertices[1].m_strName.ToUtf8());

    // F2: a new layer of one vertex at the centre line, stored under its name.
    F(1);
    // The layer copy exists while the layer editor is open; storing with F1 releases it again,
    // which is checked below.
    ASSERT_NE(nullptr, Model().m_pLayerCopy);
    ASSERT_EQ(1U, Model().m_pLayerCopy->m_vecXSectsVertices.size());
    EXPECT_DOUBLE_EQ(0.0, Model().m_pLayerCopy->m_vecXSectsVertices[0].m_dOffset);
    auto* poLayerEditor = dynamic_cast<CVE::LayerControllerC*>(m_poEditor->GetController(CVE::TemplateControllerC::CTL_Layer));
    ASSERT_NE(nullptr, poLayerEditor);
    ASSERT_TRUE(poLayerEditor->GetLayerDialog()->GetGeneralPage()->SetFocus(1));
    Type(L"Subbase");
    // Set in the model instead of typed. At -0.5 the layer lies below Base at -0.3, so it has to
    // be sorted in last.
    Model().m_pLayerCopy->m_vecXSectsVertices[0].m_dHeight = -0.5;
    // This F1 goes to the layer editor and closes that one alone; the template editor stays open
    // for the steps that follow.
    F(0);
    EXPECT_EQ(nullptr, Model().m_pLayerCopy);
    EXPECT_EQ((std::vector<std::string>{"Top (2)", "Top", "Base", "Subbase"}), LayerNames());
    EXPECT_EQ("Subbase", Layers().GetElementStr().ToUtf8());
    EXPECT_TRUE(m_poEditor->IsModified());

    // F4 deletes the current layer after the question.
    Answer({GUI::FKEY_F6});
    // Subbase is still current after being stored, so it is the layer that goes. The other steps
    // raised no message, which leaves 67 as the only one.
    F(3);
    EXPECT_EQ((std::vector<std::string>{"Top (2)", "Top", "Base"}), LayerNames());
    EXPECT_EQ(std::vector<long>{67}, m_vecMessages);

    CVE::XSectionListIteratorC oAssignments(&Model());
    // The model gets a pointer to a local object, so it is set back to null before the test ends
    // and the iterator is gone.
    Model().m_poXSectionListIter = &oAssignments;
    F(0);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(oAssignments.IsChanged()) << "an existing template changed";
    Model().m_poXSectionListIter = nullptr;
}

TEST_F(TemplateEditingTest, WithoutLayersTheLayerKeysGo)
{
    EditTemplate();
    ShowLayers();
    // The template has two layers, and each deletion asks once, so every pass supplies one answer.
    for (int i = 0; i < 2; ++i)
    {
        Answer({GUI::FKEY_F6});
        F(3);
    }
    EXPECT_TRUE(Copy().m_vecLayers.empty());
    GUI::FKeyDef oKey;
    // False means the key is not offered. Editing and copying need a current layer, while F2 must
    // remain, as it is the way to a first layer.
    EXPECT_FALSE(m_poEditor->GetFunctionKey(GUI::FKEY_F3, oKey));
    EXPECT_FALSE(m_poEditor->GetFunctionKey(GUI::FKEY_F5, oKey));
    EXPECT_TRUE(m_poEditor->GetFunctionKey(GUI::FKEY_F2, oKey));
}
} // namespace
} // namespace AlidorTest
