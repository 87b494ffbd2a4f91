// The templates page of menu entry 3: the design's templates listed, new and edited ones
// stored from their editors and written to the design file, copies under the next free
// " (n)", no deletion of a template an assignment uses, and a write that fails shown.
#include "PlanEditorFixture.h"

#include "CVE_LayerController.h"
#include "CVE_LayerDialog.h"
#include "CVE_LayerGeneralPage.h"
#include "CVE_TemplateController.h"
#include "CVE_TemplateDialog.h"
#include "CVE_TemplateGeneralPage.h"
#include "CVE_TemplateList.h"
#include "CVE_TemplatesController.h"
#include "CVE_XSectionList.h"

namespace AlidorTest
{
namespace
{
// Drives the running program by keys and checks four places: the store, the page's list, the
// messages and the design file. The order is a new design, then templates in the store, then the
// page, which therefore lists them from the start.
class TemplatesPageTest : public PlanEditorTest
{
protected:

    CVE::XSectTableC& Store() const { return CVE::XMLManagerC::Instance()->GetTemplateStore(); }
    void AddTemplates(std::initializer_list<const wchar_t*> lstNames)
    {
        for (const wchar_t* pszName : lstNames)
        {
            CVE::XSecTemplateC oTemplate;
            oTemplate.m_strName = StringC(pszName);
            CVE::XSecLayerC oLayer;
            oLayer.m_strName = StringC(L"Top");
            oLayer.m_vecXSectsVertices = {{0.0, 0.0}, {3.5, -0.07}};
            // Called once the vertices are in place, as it gives names to those the layer has at
            // that moment.
            oLayer.RenameVertices();
            oTemplate.m_vecLayers = {oLayer};
            Store().AddTemplate(oTemplate);
        }
    }
    void OpenTemplates()
    {
        Press(GUI::KeyC::Select(CVE::MenuC::ENTRY_Templates));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        // A failed ASSERT returns from this helper alone; the calling test would carry on.
        ASSERT_EQ(App::CTL_Templates, m_poApp->GetActiveControllerId());
    }
    // Looked up by controller id on each call and dereferenced at once, so the page must be open.
    CVE::TemplatesControllerC& Page() const
    {
        return *dynamic_cast<CVE::TemplatesControllerC*>(m_poApp->GetController(App::CTL_Templates));
    }
    CVE::TemplateListIteratorC& List() const { return *Model().m_poTemplateListIter; }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> vecNames;
        for (const auto& pTemplate : Store().GetTemplates())
        {
            vecNames.push_back(pTemplate->m_strName.ToUtf8());
        }
        return vecNames;
    }
    // Tells whether the page offers the key at present; the definition filled in is not looked at.
    bool HasKey(unsigned short unIndex) const
    {
        GUI::FKeyDef oKey;
        return Page().GetFunctionKey(unIndex, oKey);
    }
    std::string File() const { return Read("Plan1.xml"); }
};

TEST_F(TemplatesPageTest, AnEmptyListOffersOnlyNew)
{
    NewDesign();
    OpenTemplates();
    EXPECT_TRUE(HasKey(0));
    EXPECT_TRUE(HasKey(1));
    EXPECT_TRUE(HasKey(6));
    // These keys need a current row, among them 3 for deleting and 4 for copying.
    for (unsigned short unKey : {2, 3, 4})
    {
        EXPECT_FALSE(HasKey(unKey)) << unKey;
    }
    F(0);
    EXPECT_EQ(App::CTL_Menu, m_poApp->GetActiveControllerId());
}

TEST_F(TemplatesPageTest, ACopyTakesTheNextFreeNumberAndIsWritten)
{
    NewDesign();
    AddTemplates({L"Road", L"Road (2)"});
    OpenTemplates();
    // Both rows must give the same name. Road finds (2) taken and goes on to (3); for Road (2) the
    // number is replaced, not a second one appended.
    for (unsigned short nRow : {0, 1})
    {
        SCOPED_TRACE(nRow);
        List().SetSelectedId(nRow);
        F(4);
        EXPECT_EQ("Road (3)", List().GetElementStr().ToUtf8()) << "the copy is current";
        EXPECT_EQ((std::vector<std::string>{"Road", "Road (2)", "Road (3)"}), Names());
        EXPECT_NE(std::string::npos, File().find("Road (3)"));
        // The copy sorts last, at index 2. Taking it out and rebuilding the list gives the second
        // pass the same two templates to start from.
        Store().RemoveTemplate(2);
        Page().UpdateListCtrl(true);
    }
    EXPECT_TRUE(m_vecMessages.empty());
}

TEST_F(TemplatesPageTest, ATemplateInUseIsNotDeleted)
{
    NewDesign();
    AddTemplates({L"Path", L"Road"});
    // Chainage 1000 is the 1+000 the refusal has to name along with the template.
    Store().AssignTemplate(1000.0, Store().FindTemplate(StringC(L"Road")));
    OpenTemplates();
    List().SetSelectedId(1);
    F(3);
    ASSERT_EQ(std::vector<long>{6118}, m_vecMessages);
    EXPECT_NE(std::string::npos, m_vecTexts.back().find("Road")) << m_vecTexts.back();
    EXPECT_NE(std::string::npos, m_vecTexts.back().find("1+000")) << m_vecTexts.back();
    EXPECT_EQ(2U, Store().GetTemplates().size());
    EXPECT_EQ(nullptr, Model().m_poXSectionListIter) << "the list made for the check is gone";

    // Not in use: deleted after the question, the row that moved up current.
    m_vecMessages.clear();
    List().SetSelectedId(0);
    // The answer is laid ready before the key, because the question comes up while the key is
    // being handled.
    Answer({GUI::FKEY_F6});
    F(3);
    EXPECT_EQ(std::vector<long>{67}, m_vecMessages);
    EXPECT_EQ((std::vector<std::string>{"Road"}), Names());
    EXPECT_EQ("Road", List().GetElementStr().ToUtf8());
    // Searched with its quotes, so that the letters inside some longer text do not count.
    EXPECT_EQ(std::string::npos, File().find("\"Path\""));
}

TEST_F(TemplatesPageTest, ANewTemplateIsStoredUnderItsNameAndLeftOutWhenAbandoned)
{
    NewDesign();
    AddTemplates({L"Path"});
    OpenTemplates();
    F(1);
    auto* poEditor = dynamic_cast<CVE::TemplateControllerC*>(Page().GetController(CVE::TemplatesControllerC::CTL_Template));
    ASSERT_NE(nullptr, poEditor);
    // Typed text goes to the focused field, so the name field needs the focus first.
    ASSERT_TRUE(poEditor->GetTemplateDialog()->GetGeneralPage()->SetFocus(CVE::TemplateGeneralPageC::CTRL_Name));
    Type(L"Road");
    // In the editor this key stores the template and closes it: the child controller and the
    // model's copy are both gone afterwards, and the new row is current.
    F(0);
    EXPECT_EQ(nullptr, Page().GetController(CVE::TemplatesControllerC::CTL_Template));
    EXPECT_EQ(nullptr, Model().m_pTemplateCopy);
    EXPECT_EQ((std::vector<std::string>{"Path", "Road"}), Names());
    EXPECT_EQ("Road", List().GetElementStr().ToUtf8());
    EXPECT_NE(std::string::npos, File().find("Road"));

    // Back out of a new one: nothing stored, no copy left.
    F(1);
    Esc();
    EXPECT_EQ(2U, Store().GetTemplates().size());
    EXPECT_EQ(nullptr, Model().m_pTemplateCopy);
}

TEST_F(TemplatesPageTest, WithSingleLayersANewTemplateIsItsLayer)
{
    NewDesign();
    // Set before the page is opened and the new template is made, since the flag decides that the
    // layer editor comes up instead of the template editor.
    Model().GetConfigModel()->m_bSingleLayer = true;
    OpenTemplates();
    F(1);
    ASSERT_NE(nullptr, Model().m_pLayerCopy);
    EXPECT_EQ("Layer 1", Model().m_pLayerCopy->m_strName.ToUtf8());
    // A new layer starts with one vertex, the centre one, named after the layer.
    ASSERT_EQ(1U, Model().m_pLayerCopy->m_vecXSectsVertices.size());
    EXPECT_EQ("CL:Layer 1", Model().m_pLayerCopy->m_vecXSectsVertices[0].m_strName.ToUtf8());
    auto* poEditor = dynamic_cast<CVE::LayerControllerC*>(Page().GetController(CVE::TemplatesControllerC::CTL_Layer));
    ASSERT_NE(nullptr, poEditor);
    ASSERT_TRUE(poEditor->GetLayerDialog()->GetGeneralPage()->SetFocus(1));
    Type(L"Lane");
    F(0);
    ASSERT_EQ((std::vector<std::string>{"Lane"}), Names());
    ASSERT_EQ(1U, Store().GetTemplates()[0]->m_vecLayers.size());
    // The name typed in the layer editor becomes the template's, while the layer inside keeps the
    // one it was made with.
    EXPECT_EQ("Layer 1", Store().GetTemplates()[0]->m_vecLayers[0].m_strName.ToUtf8());
}

TEST_F(TemplatesPageTest, AWriteThatFailsIsShownAndTheCopyKept)
{
    NewDesign();
    AddTemplates({L"Road"});
    OpenTemplates();
    // The test makes no such folder. It is set after the page is open, so it is the write
    // following the copy that fails.
    CVE::XMLManagerC::Instance()->SetFolder(StringC::FromUtf8((m_oRoot / "Elsewhere").string() + "/"));
    F(4);
    // Before the mend the failed write went by without a word.
    ASSERT_FALSE(m_vecMessages.empty());
    EXPECT_EQ(6186, m_vecMessages.back());
    // The copy stays in the store although the file could not be written.
    EXPECT_EQ((std::vector<std::string>{"Road", "Road (2)"}), Names());
}
} // namespace
} // namespace AlidorTest
