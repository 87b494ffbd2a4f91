// The template list and the template editor as a surveyor works them: keys by count, the
// name checks, the merge of an edited template, the deletion question, choosing with F1,
// and a write to the job that fails.
#include "XsJobFixture.h"

#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ListMultiColCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "SXS_TemplateDynList.h"
#include "SXS_TemplateElementsPage.h"
#include "SXS_TemplateGeneralPage.h"
#include "SXS_TemplateGeneralPageDlg.h"
#include "SXS_TemplateHandling.h"
#include "SXS_TemplateListIterator.h"
#include "SXS_TemplateManagement.h"
#include "SXS_TemplateManagementDlg.h"
#include "SXS_TemplateModel.h"
#include "SXS_TPS_TpsSxsSurveyModel.h"

namespace
{
// Works the template list and its editor through key presses in a running application and compares
// rows, message boxes, exit codes and the fields stored in the job. Open writes the templates with
// one helper, reads them with another and starts the list on them. Edits go from the editor into
// the list, and F1 on the list writes them to the job, so the tests look at Rows for the first
// step and at StoredNames or ReadRawFields for the second. Answers to message boxes are queued in
// m_vAnswers before the key that brings the box up.
class ListApplicationC : public GUI::ApplicationC
{
};

class TemplateManagementTest : public XsJobFixture
{
protected:
    static constexpr long CTL_Templates = 3;

    // The list on the job's templates, shown in a running application.
    void Open(const std::vector<SXS::TemplateC>& vecTemplates, const wchar_t* pszLast = L"")
    {
        // An empty vector skips the write and leaves the job as it is; it does not remove
        // templates stored earlier.
        if (!vecTemplates.empty())
        {
            auto poWriter = Helper();
            poWriter->GetTemplateCollection()->m_vecTemplates = vecTemplates;
            poWriter->GetTemplateCollection()->SetTemplateNameLast(pszLast);
            ASSERT_EQ(SXS::Sxs_Ok, poWriter->WriteTemplates());
        }
        // Replacing the helper destroys the one before, to which the model of an earlier Open
        // still points. That application has to be gone before Open is called again.
        m_poHelper = Helper();
        m_poTemplateModel = new SXS::TemplateModelC();
        m_oModelHolder.SetModel(m_poTemplateModel);
        m_poTemplateModel->SetTemplateHelper(m_poHelper.get());
        m_poTemplateModel->SetConfigModel(m_poConfig);
        m_poTemplateModel->SetSurveyModel(new SXS::TPS::TpsSxsSurveyModelC());
        m_poList = new SXS::TemplatesManagementControllerC();
        ASSERT_TRUE(m_poList->SetModel(m_poTemplateModel));
        auto* poApplication = new ListApplicationC();
        ASSERT_TRUE(poApplication->AddController(CTL_Templates, m_poList, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 12100);
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    static void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    static void F(unsigned short unIndex) { Press(GUI::KeyC::Function(unIndex)); }

    // The offered keys of the screen, as "F1".."F6" of the deepest controller.
    static std::string Keys()
    {
        std::string strKeys;
        GUI::ApplicationC* poApplication = GUI::AppManagerC::Instance().GetActiveApplication();
        for (unsigned short un = 0; un < 6; ++un)
        {
            GUI::FKeyDef oDef;
            GUI::FunctionKeyEventI* poReceiver = nullptr;
            // A key that resolves but has an empty label is not counted as offered.
            if (GUI::AppManagerC::ResolveFunctionKey(poApplication, un, oDef, poReceiver) && !oDef.strLable.IsEmpty())
            {
                strKeys += "F" + std::to_string(un + 1);
            }
        }
        return strKeys;
    }

    // Gives each row as "name:elements", with a star on the selected one: "B:2*" is the selected
    // template B with two elements. m_poList is a bare pointer handed to the application, so call
    // this while the application is running.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> vecRows;
        auto* poDialog = dynamic_cast<SXS::TemplatesManagementDlgC*>(
            m_poList->GetDialog(SXS::TemplatesManagementControllerC::TMD_MainDialog));
        const GUI::ListMultiColCtrlC* poTable = poDialog->GetTemplateDynList();
        for (short nRow : poTable->GetRowIds())
        {
            vecRows.push_back(poTable->GetCellText(0, nRow).ToUtf8() + ":" + poTable->GetCellText(1, nRow).ToUtf8() +
                              (poTable->GetSelectedId() == nRow ? "*" : ""));
        }
        return vecRows;
    }

    // The editor open now, and its name line.
    static SXS::TemplateHandlingControllerC* Editor()
    {
        return dynamic_cast<SXS::TemplateHandlingControllerC*>(
            GUI::AppManagerC::Instance().GetActiveApplication()->GetController(CTL_Templates)->GetActiveController());
    }
    // Writes straight into the input control of the General page, whichever page is on show. The
    // editor must be open, as none of the pointers is checked.
    static void EnterName(const wchar_t* pszName)
    {
        auto* poPage = dynamic_cast<SXS::TemplateGeneralPageControllerC*>(
            Editor()->GetPageController(SXS::TemplateHandlingControllerC::PAGE_General));
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(
            dynamic_cast<GUI::StandardDialogC*>(poPage->GetDialog(SXS::TemplateGeneralPageControllerC::CTL_General))
                ->GetCtrl(SXS::TemplateGeneralPageDialogC::CTRL_Name));
        poLine->GetStringInputCtrl()->SetString(pszName);
    }

    // Declared before the model holder and so destroyed after it, since the model was given a bare
    // pointer to this helper.
    std::unique_ptr<SXS::TemplateHelperC> m_poHelper;
    SXS::TemplateModelC* m_poTemplateModel = nullptr;
    GUI::ModelHandlerC m_oModelHolder;
    SXS::TemplatesManagementControllerC* m_poList = nullptr;
};

// Makes templates T00, T01 and so on. Two digits keep the names in numeric order when sorted, and
// the one element keeps the editor from asking about an empty template.
std::vector<SXS::TemplateC> Numbered(size_t nCount)
{
    std::vector<SXS::TemplateC> vecTemplates;
    for (size_t n = 0; n < nCount; ++n)
    {
        SXS::TemplateC oTemplate;
        oTemplate.m_strName = StringC::Format(L"T%02d", static_cast<int>(n));
        SXS::TemplateElementC oElement;
        oElement.m_ucNumber = 1;
        oElement.m_eCodeType = 3;
        oElement.m_strCodeName = L"EP";
        oTemplate.m_vecElements.push_back(oElement);
        vecTemplates.push_back(oTemplate);
    }
    return vecTemplates;
}

TEST_F(TemplateManagementTest, TheKeysFollowTheNumberOfTemplates)
{
    // The case without templates has to come first: Open writes nothing for it, so after another
    // case the list would show that case's templates. At 50 the keys for new and copy, F2 and F5,
    // are withdrawn.
    const struct
    {
        size_t nTemplates;
        const char* pszKeys;
    } aCases[] = {{0, "F1F2"}, {49, "F1F2F3F4F5"}, {50, "F1F3F4"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nTemplates);
        Open(Numbered(oCase.nTemplates));
        EXPECT_EQ(oCase.pszKeys, Keys());
        // Ends the list before the next Open replaces the helper its model uses.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(TemplateManagementTest, F1WithoutTemplatesTellsSoAndStays)
{
    Open({});
    F(0);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ("Templates", m_vBoxes[0].strTitle);
    EXPECT_EQ(17, m_vBoxes[0].lNumber);
    EXPECT_TRUE(GUI::AppManagerC::Instance().HasRunningApplication()) << "the list stays open";
}

TEST_F(TemplateManagementTest, ChoosingWithNothingChangedWritesOnlyTheNameUsedLast)
{
    Open({Template(L"A", 1), Template(L"B", 2)}, L"B");
    EXPECT_EQ((std::vector<std::string>{"A:1", "B:2*"}), Rows()) << "the template used last is selected";
    // Moves the selection from B to A, so that the name written by F1 differs from the one already
    // stored.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Up));
    const RawFieldsT mapBefore = ReadRawFields();
    F(0);
    EXPECT_FALSE(GUI::AppManagerC::Instance().HasRunningApplication());
    // A choice ends the application with 1; -1 would mean that no exit code was left for 12100.
    EXPECT_EQ(1, GUI::AppManagerC::Instance().GetExitCode(12100).value_or(-1));
    RawFieldsT mapAfter = ReadRawFields();
    EXPECT_EQ("9:A", mapAfter["SxsTemplates"]["TemplateNameLast"]);
    // Puts the old name back into the copy, so that comparing the whole maps reveals a change in
    // any other field. at() is needed because mapBefore is const; it throws where the field is
    // missing.
    mapAfter["SxsTemplates"]["TemplateNameLast"] = mapBefore.at("SxsTemplates").at("TemplateNameLast");
    EXPECT_EQ(mapBefore, mapAfter) << "nothing else was written";
}

TEST_F(TemplateManagementTest, EditingBAsARenamedMovesItsRowInFront)
{
    Open({Template(L"A", 1), Template(L"B", 2), Template(L"Ba", 3)}, L"B");
    F(2);
    ASSERT_NE(nullptr, Editor());
    EnterName(L"Ba");
    F(0);
    ASSERT_EQ(1u, m_vBoxes.size()) << "the name of another template is refused";
    EXPECT_EQ(65, m_vBoxes[0].lNumber);
    EnterName(L"B");
    // The name is compared with the other templates and not with the edited one itself, so B is
    // accepted for B and the count of boxes stays at 1.
    F(0);
    EXPECT_EQ(1u, m_vBoxes.size()) << "its own name is no other template's";
    ASSERT_EQ(nullptr, Editor());
    EXPECT_EQ((std::vector<std::string>{"A:1", "B:2*", "Ba:3"}), Rows()) << "unchanged";

    F(2);
    EnterName(L"A");
    F(0);
    EXPECT_EQ(65, m_vBoxes.back().lNumber);
    EnterName(L"AA");
    // The edited template replaces its old entry instead of being added: three rows remain, and AA
    // stands selected where B was.
    F(0);
    EXPECT_EQ((std::vector<std::string>{"A:1", "AA:2*", "Ba:3"}), Rows());
    EXPECT_EQ((std::vector<std::string>{"A", "B", "Ba", "last=B"}), StoredNames()) << "the job waits for F1";
    // F1 on the list is what writes to the job, and the name used last follows the renaming from B
    // to AA.
    F(0);
    EXPECT_EQ((std::vector<std::string>{"A", "AA", "Ba", "last=AA"}), StoredNames());
}

TEST_F(TemplateManagementTest, TheNameChecksOfNewAndCopiedTemplates)
{
    Open({Template(L"Road", 2)});
    // Key 1 is F2 for a new template and 4 is F5 for a copy. A null name leaves the line as the
    // editor filled it; for the copy of Road that name is refused as taken.
    const struct
    {
        const char* pszCase;
        unsigned short unKey;
        const wchar_t* pszName;
        long lMessage;
    } aCases[] = {{"empty", 1, L"", 66},
                  {"taken", 1, L"Road", 65},
                  {"an unchanged copy", 4, nullptr, 65}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Clears the boxes of the case before, because the check below looks at the first box of
        // this one.
        m_vBoxes.clear();
        F(oCase.unKey);
        ASSERT_NE(nullptr, Editor());
        if (oCase.pszName != nullptr)
        {
            EnterName(oCase.pszName);
        }
        F(0);
        ASSERT_FALSE(m_vBoxes.empty());
        // The new templates have no elements either, yet the first box is about the name: the name
        // is checked before the question about missing elements.
        EXPECT_EQ(oCase.lMessage, m_vBoxes[0].lNumber);
        EXPECT_NE(nullptr, Editor()) << "the editor stays open";
        EXPECT_EQ(SXS::TemplateHandlingControllerC::PAGE_General, Editor()->GetTabbedDialog()->GetActivePageIndex());
        // ESC drops the refused template, so the next case again starts with Road alone.
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        ASSERT_EQ(nullptr, Editor());
    }
    m_vBoxes.clear();
    F(4);
    EnterName(L"road");
    F(0);
    EXPECT_TRUE(m_vBoxes.empty()) << "another letter case is another name";
    EXPECT_EQ((std::vector<std::string>{"Road:2", "road:2*"}), Rows());
    // Copies the row selected now, the "road" just made. The new name of two blanks is not empty,
    // so it passes, sorts to the front and takes the selection.
    F(4);
    EnterName(L"  ");
    F(0);
    EXPECT_EQ((std::vector<std::string>{"  :2*", "Road:2", "road:2"}), Rows()) << "blanks are a name";
}

TEST_F(TemplateManagementTest, ANewTemplateWithoutElementsIsAskedForAndDropped)
{
    Open({Template(L"Road", 2)});
    F(1);
    EnterName(L"Empty");
    // In this box F6 is OK and returns to the editor, while F1 is NO and drops the template.
    m_vAnswers = {GUI::KeyC::Function(5)};
    F(0);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ("Template", m_vBoxes[0].strTitle);
    EXPECT_EQ(18, m_vBoxes[0].lNumber);
    EXPECT_EQ("The template has no elements. Add elements with OK; NO drops the template.", m_vBoxes[0].strText)
        << "NO is said to drop the template";
    ASSERT_NE(nullptr, Editor()) << "OK goes back to the elements";
    EXPECT_EQ(SXS::TemplateHandlingControllerC::PAGE_Elements, Editor()->GetTabbedDialog()->GetActivePageIndex());
    m_vAnswers = {GUI::KeyC::Function(0)};
    // The template is still empty, so F1 asks the same question again; this time NO closes the
    // editor and Road stays selected.
    F(0);
    EXPECT_EQ(nullptr, Editor());
    EXPECT_EQ((std::vector<std::string>{"Road:2*"}), Rows()) << "a template without elements is dropped";
}

TEST_F(TemplateManagementTest, AnEditedTemplateLeftEmptyIsRemoved)
{
    Open({Template(L"A", 1), Template(L"B", 1)}, L"A");
    F(2);
    Editor()->SelectPage(SXS::TemplateHandlingControllerC::PAGE_Elements);
    GUI::AppManagerC::Instance().DispatchEvents();
    m_vAnswers = {GUI::KeyC::Function(5)};
    // F4 on the Elements page asks before it deletes the one element, and the waiting F6 says yes.
    F(3);
    EXPECT_EQ(67, m_vBoxes.back().lNumber);
    EXPECT_NE(std::string::npos, m_vBoxes.back().strText.find("element 1"));
    m_vAnswers = {GUI::KeyC::Function(0)};
    // NO removes A from the list even though it was stored before the edit; an edited template
    // left empty is treated like a new one. The selection passes to B.
    F(0);
    EXPECT_EQ((std::vector<std::string>{"B:1*"}), Rows());
    F(0);
    EXPECT_EQ((std::vector<std::string>{"B", "last=B"}), StoredNames());
}

// ENTER on a row of the elements is the editor's F1 with its checks: the template is stored
// and the editor closes; a taken name is refused.
TEST_F(TemplateManagementTest, EnterOnAnElementRowIsTheEditorsF1)
{
    Open({Template(L"A", 2), Template(L"B", 1)}, L"A");
    F(2);
    Editor()->SelectPage(SXS::TemplateHandlingControllerC::PAGE_Elements);
    GUI::AppManagerC::Instance().DispatchEvents();
    // The name is set while the Elements page is on show, so the ENTER that follows goes to the
    // element row and not to the name line.
    EnterName(L"A2");
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    EXPECT_EQ(nullptr, Editor()) << "stored and closed";
    EXPECT_EQ((std::vector<std::string>{"A2:2*", "B:1"}), Rows());

    // A taken name is refused as F1 refuses it.
    F(2);
    Editor()->SelectPage(SXS::TemplateHandlingControllerC::PAGE_Elements);
    GUI::AppManagerC::Instance().DispatchEvents();
    EnterName(L"B");
    m_vBoxes.clear();
    // ENTER runs the same name check as F1, so B, the name of the other template, brings up box 65
    // and nothing is stored.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(65, m_vBoxes[0].lNumber);
    EXPECT_NE(nullptr, Editor()) << "the editor stays";
}

TEST_F(TemplateManagementTest, BackFromTheEditorKeepsTheListAndQuitEndsIt)
{
    Open({Template(L"A", 1)});
    F(2);
    EnterName(L"Z");
    // ESC gives up the typed name: neither the row nor the model's modified mark changes.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ((std::vector<std::string>{"A:1*"}), Rows());
    EXPECT_FALSE(m_poTemplateModel->IsModified());
    F(2);
    // Closing with 3 does not return to the list as ESC does. The code passes up through the list
    // and ends the application with the same value.
    Editor()->Close(3);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_FALSE(GUI::AppManagerC::Instance().HasRunningApplication());
    EXPECT_EQ(3, GUI::AppManagerC::Instance().GetExitCode(12100).value_or(-1));
}

TEST_F(TemplateManagementTest, DeletingAsksAndTheKeysComeBack)
{
    // Starts at the limit and crosses it both ways: a deletion brings 49 and the keys F2 and F5
    // back, a copy makes 50 and takes them away again.
    Open(Numbered(50));
    EXPECT_EQ("F1F3F4", Keys());
    m_vAnswers = {GUI::KeyC::Function(0)};
    F(3);
    EXPECT_EQ(67, m_vBoxes.back().lNumber);
    // Open was given no name used last, and the first row, T00, is the one the question is about.
    EXPECT_NE(std::string::npos, m_vBoxes.back().strText.find("template T00")) << m_vBoxes.back().strText;
    EXPECT_EQ(50u, Rows().size()) << "no keeps it";
    m_vAnswers = {GUI::KeyC::Function(5)};
    F(3);
    EXPECT_EQ(49u, Rows().size());
    EXPECT_EQ("F1F2F3F4F5", Keys());
    F(4);
    EnterName(L"T99");
    F(0);
    EXPECT_EQ("F1F3F4", Keys()) << "a copy brings the count to 50";
}

// The second mend: a failed write keeps the list open with the changes marked.
TEST_F(TemplateManagementTest, AFailedWriteOnF1KeepsTheListOpenUntilItSucceeds)
{
    // Database errors now come up as message boxes, which the fixture records in m_vBoxes. The
    // handler is not part of the fixture, so the last line resets it; the test body has no ASSERT
    // that could return before that.
    ABL::SetDbErrorMessageHandler(ABL::ShowDbErrorBox);
    Open({Template(L"A", 1), Template(L"B", 1)}, L"A");
    m_vAnswers = {GUI::KeyC::Function(5)};
    F(3);
    // Read after the deletion, which has changed the list but not yet the job. Equal maps after
    // the failed F1 therefore show that no part of the write got through.
    const RawFieldsT mapBefore = ReadRawFields();
    // The fault strikes during the next F1 and is then used up: the second F1 succeeds without the
    // test taking it back.
    ODM::DbFaultC::FailAt("StoreAttachmentRecord");
    F(0);
    EXPECT_TRUE(GUI::AppManagerC::Instance().HasRunningApplication()) << "the list stays open";
    EXPECT_TRUE(m_poTemplateModel->IsModified()) << "the changes stay marked";
    EXPECT_EQ(mapBefore, ReadRawFields());
    EXPECT_EQ(9997, m_vBoxes.back().lNumber) << "the surveyor is told";
    F(0);
    EXPECT_FALSE(GUI::AppManagerC::Instance().HasRunningApplication());
    EXPECT_EQ((std::vector<std::string>{"B", "last=B"}), StoredNames());
    ABL::SetDbErrorMessageHandler(nullptr);
}

TEST_F(TemplateManagementTest, SearchingTheListIgnoresLetterCase)
{
    Open({Template(L"Avenue", 1), Template(L"Road", 1), Template(L"Roundabout", 1)});
    auto* poDialog = dynamic_cast<SXS::TemplatesManagementDlgC*>(
        m_poList->GetDialog(SXS::TemplatesManagementControllerC::TMD_MainDialog));
    SXS::TemplateListIteratorC* poIterator = poDialog->GetTemplateDynList()->GetTemplateListIterator();
    // With true the text need only begin the name. Both Road and Roundabout begin with "ro", and
    // the iterator stops at the first of them.
    EXPECT_TRUE(poIterator->SearchName(L"ro", true));
    EXPECT_EQ(StringC(L"Road"), poIterator->GetElementStr());
    // With false the whole name must match, still without regard to case. This is looser than the
    // check for taken names, where Road and road are two templates.
    EXPECT_TRUE(poIterator->SearchName(L"roundabout", false));
    EXPECT_EQ(StringC(L"Roundabout"), poIterator->GetElementStr());
    EXPECT_FALSE(poIterator->SearchName(L"rou", false)) << "an exact search wants the whole name";
    EXPECT_EQ(StringC(L"Roundabout"), poIterator->GetElementStr()) << "and stays where it was";
    // An empty text finds nothing, although as a beginning it would fit any name.
    EXPECT_FALSE(poIterator->SearchName(L"", true));
}
} // namespace
