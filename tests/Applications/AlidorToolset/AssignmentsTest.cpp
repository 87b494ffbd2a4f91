// Menu entry 4, the template assignments of Plan1's plan and profile: new ones by station and
// template, the alignment's start and end, a station taken refused, the check of the ranges
// and of consecutive templates, deletion, and each change written to the design file.
#include "PlanEditorFixture.h"

#include "CVE_ChainageComboLine.h"
#include "CVE_TemplateComboBox.h"
#include "CVE_TemplateComboLine.h"
#include "CVE_TemplateList.h"
#include "CVE_XSectionController.h"
#include "CVE_XSectionGeneralPage.h"
#include "CVE_XSectionList.h"
#include "CVE_XSectionsController.h"
#include "GMP/LineC.h"

namespace AlidorTest
{
namespace
{
using General = CVE::XSectionGeneralPageC;

class AssignmentsTest : public PlanEditorTest
{
protected:

    CVE::XSectTableC& Store() const { return CVE::XMLManagerC::Instance()->GetTemplateStore(); }
    // A plan of 500 m from chainage 1000 with a profile from 1100 to 1400 (or as given);
    // templates Road (one layer Top) and Wide (layers Top and Base).
    void OpenAssignments(double dProfileStart = 1100.0, double dProfileEnd = 1400.0)
    {
        NewDesign();
        const GMP::LineC oPlan(GMP::Point3DC(0, 0), GMP::Point3DC(500, 0));
        ASSERT_EQ(0, Model().m_pCenterLine->AppendSegment(&oPlan));
        Model().m_dHzStartChainage = 1000.0;
        Model().m_dVtStartChainage = dProfileStart;
        const GMP::LineC oProfile(GMP::Point3DC(dProfileStart, 50), GMP::Point3DC(dProfileEnd, 53));
        Model().m_pCenterLine->GetVerticalAlignment()->AppendSegment(&oProfile);
        for (const auto& [pszName, nLayers] : {std::pair{L"Road", 1}, {L"Wide", 2}})
        {
            CVE::XSecTemplateC oTemplate;
            oTemplate.m_strName = StringC(pszName);
            for (int i = 0; i < nLayers; ++i)
            {
                CVE::XSecLayerC oLayer;
                oLayer.m_strName = StringC(i == 0 ? L"Top" : L"Base");
                oLayer.m_vecXSectsVertices = {{0.0, -0.3 * i}, {3.5, -0.07 - 0.3 * i}};
                oLayer.RenameVertices();
                oTemplate.m_vecLayers.push_back(oLayer);
            }
            Store().AddTemplate(oTemplate);
        }
        Press(GUI::KeyC::Select(CVE::MenuC::ENTRY_Assignments));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        ASSERT_EQ(App::CTL_Assignments, m_poApp->GetActiveControllerId());
    }
    CVE::XSectionsControllerC& Page() const
    {
        return *dynamic_cast<CVE::XSectionsControllerC*>(m_poApp->GetController(App::CTL_Assignments));
    }
    General& EditorPage() const
    {
        return *dynamic_cast<CVE::XSectionControllerC*>(Page().GetController(CVE::XSectionsControllerC::CTL_XSection))
                    ->GetPage();
    }
    bool EditorOpen() const
    {
        const GUI::ControllerC* poEditor = Page().GetController(CVE::XSectionsControllerC::CTL_XSection);
        return poEditor != nullptr && poEditor->IsActive();
    }
    // F2, the station typed (empty: none) and the template of that entry chosen, F1.
    void Assign(const wchar_t* pszStation, short nTemplate)
    {
        F(1);
        if (pszStation != nullptr)
        {
            Type(pszStation);
        }
        ASSERT_TRUE(EditorPage().SetFocus(General::CTRL_Template));
        Press(GUI::KeyC::Select(nTemplate));
        F(0);
    }
    std::vector<double> Chainages() const
    {
        std::vector<double> vecChainages;
        for (const CVE::XSecAssignmentC& oAssignment : Store().GetAssignments())
        {
            vecChainages.push_back(oAssignment.m_dStation);
        }
        return vecChainages;
    }
    bool HasKey(unsigned short unIndex) const
    {
        GUI::FKeyDef oKey;
        return Page().GetFunctionKey(unIndex, oKey);
    }
};

TEST_F(AssignmentsTest, NewAssignmentsGoInChainageOrderAndAreWritten)
{
    OpenAssignments();
    EXPECT_FALSE(HasKey(2));
    EXPECT_FALSE(HasKey(4));
    // The editor's station and template lines, a rule between them.
    F(1);
    std::vector<std::string> vecKinds;
    for (size_t i = 0; i < EditorPage().GetCtrlCount(); ++i)
    {
        vecKinds.emplace_back(EditorPage().GetCtrlAt(i)->GetKind());
    }
    EXPECT_EQ(3u, vecKinds.size());
    EXPECT_EQ(General::CTRL_Station, EditorPage().GetCtrlAt(0)->GetId());
    EXPECT_EQ("separator", vecKinds.at(1));
    EXPECT_EQ(General::CTRL_Template, EditorPage().GetCtrlAt(2)->GetId());
    Esc();
    Assign(L"1200", 0);
    Assign(L"1150", 1);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ((std::vector<double>{1150.0, 1200.0}), Chainages());
    EXPECT_EQ("Wide", Store().GetAssignments()[0].m_pTemplate->m_strName.ToUtf8());
    EXPECT_EQ(0, Model().m_poXSectionListIter->GetSelectedId()) << "the stored one is current";
    EXPECT_NE(std::string::npos, Read("Plan1.xml").find("CrossSects"));
    EXPECT_TRUE(HasKey(4));
    EXPECT_TRUE(m_vecMessages.empty());
}

TEST_F(AssignmentsTest, AStationTakenOrNoneIsRefused)
{
    OpenAssignments();
    Assign(L"1200", 0);
    Assign(L"1200", 1);
    EXPECT_EQ(std::vector<long>{6119}, m_vecMessages);
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(General::CTRL_Station, EditorPage().GetFocusCtrl()->GetId());
    // Before the mend a new assignment without a typed station was stored at 0.
    Esc();
    m_vecMessages.clear();
    Assign(nullptr, 1);
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ("Enter a value in this line.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_EQ((std::vector<double>{1200.0}), Chainages());
    Esc();
    // The assignment edited keeps its own station.
    F(2);
    ASSERT_TRUE(EditorOpen());
    F(0);
    EXPECT_FALSE(EditorOpen());
    EXPECT_TRUE(m_vecMessages.empty());
}

TEST_F(AssignmentsTest, StartAndEndAreTheLaterStartAndTheEarlierEnd)
{
    OpenAssignments();
    F(1);
    F(2);
    EXPECT_DOUBLE_EQ(1100.0, EditorPage().GetStationLine()->GetChainage());
    F(3);
    EXPECT_DOUBLE_EQ(1400.0, EditorPage().GetStationLine()->GetChainage());
    F(0);
    EXPECT_EQ((std::vector<double>{1400.0}), Chainages());
    // After F3 the duplicate test runs though nothing was typed.
    F(1);
    F(3);
    F(0);
    EXPECT_EQ(std::vector<long>{6119}, m_vecMessages);
}

TEST_F(AssignmentsTest, TheCheckReportsRangesThenTemplatesElseAllCorrect)
{
    const struct
    {
        std::vector<std::pair<const wchar_t*, short>> vecAssignments;
        long lMessage;
        double dProfileStart = 1100.0;
        double dProfileEnd = 1400.0;
    } aCases[] = {
        {{{L"1100", 0}, {L"1400", 0}}, 6163},
        {{{L"1050", 0}}, 6130},
        {{{L"999", 0}}, 6126},
        {{{L"1100", 0}, {L"1200", 1}}, 6122},
        // A profile longer than the plan: the plan's own ends pass, a millimetre before its
        // start lies outside the plan only.
        {{{L"1000", 0}, {L"1500", 0}}, 6163, 900.0, 1600.0},
        {{{L"999.999", 0}}, 6129, 900.0, 1600.0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMessage);
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poApp = nullptr;
        std::filesystem::remove_all(Folder());
        OpenAssignments(oCase.dProfileStart, oCase.dProfileEnd);
        for (const auto& [pszStation, nTemplate] : oCase.vecAssignments)
        {
            Assign(pszStation, nTemplate);
        }
        m_vecMessages.clear();
        Answer({GUI::FKEY_F6});
        F(4);
        ASSERT_EQ(std::vector<long>{oCase.lMessage}, m_vecMessages);
        if (oCase.lMessage == 6122)
        {
            EXPECT_EQ("The template Road is followed by Wide, whose layers differ.", m_vecTexts.back());
        }
    }
}

TEST_F(AssignmentsTest, OpenedToRepairAFailedCheckThePageChecksAndEndsWhenAllIsRight)
{
    OpenAssignments();
    Assign(L"1100", 0);
    Assign(L"2000", 0);
    // A fault found keeps the surveyor on the page and the request is dropped.
    m_vecMessages.clear();
    Model().m_bRecheckPending = true;
    Model().m_vCheckError.bCheckFailed = true;
    Answer({GUI::FKEY_F6});
    Page().OnControllerActivated();
    EXPECT_EQ(std::vector<long>{6126}, m_vecMessages);
    EXPECT_FALSE(Model().m_bRecheckPending);
    EXPECT_FALSE(Page().IsClosing());

    // All right: the page ends for the conversion to go on.
    Store().RemoveAssignment(1);
    m_vecMessages.clear();
    Model().m_bRecheckPending = true;
    Model().m_vCheckError.bCheckFailed = true;
    Page().OnControllerActivated();
    EXPECT_EQ(std::vector<long>{6163}, m_vecMessages);
    EXPECT_TRUE(Page().IsClosing());
    Model().m_bRecheckPending = false;
}

TEST_F(AssignmentsTest, DeletingAsksAndWrites)
{
    OpenAssignments();
    Assign(L"1100", 0);
    Assign(L"1200", 0);
    Model().m_poXSectionListIter->SetSelectedId(1);
    Answer({GUI::FKEY_F1});
    F(3);
    EXPECT_EQ(2U, Chainages().size()) << "no";
    Answer({GUI::FKEY_F6});
    F(3);
    EXPECT_EQ((std::vector<double>{1100.0}), Chainages());
    EXPECT_EQ(0, Model().m_poXSectionListIter->GetSelectedId());
    EXPECT_EQ(std::string::npos, Read("Plan1.xml").find("1200.000"));
}
TEST_F(AssignmentsTest, TheTemplateLineOpensTheTemplatesPageAndTakesItsCurrentTemplateOnCont)
{
    OpenAssignments();
    F(1);
    Type(L"1200");
    ASSERT_TRUE(EditorPage().SetFocus(General::CTRL_Template));
    Press(GUI::KeyC::Select(1));
    // ENTER: the templates page, on Wide; F5 copies it as Wide (2), F1 hands it back.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    EXPECT_TRUE(Model().m_bSelectionMode);
    EXPECT_EQ("Wide", Model().m_poTemplateListIter->GetElementStr().ToUtf8());
    F(4);
    F(0);
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ("Wide (2)", EditorPage().GetTemplateLine()->GetTemplateBox()->GetSelectedText().ToUtf8());
    // Back from the templates page leaves the choice as it was, though another row was current.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    EXPECT_EQ("Wide (2)", Model().m_poTemplateListIter->GetElementStr().ToUtf8());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Up));
    EXPECT_EQ("Wide", Model().m_poTemplateListIter->GetElementStr().ToUtf8());
    Esc();
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ("Wide (2)", EditorPage().GetTemplateLine()->GetTemplateBox()->GetSelectedText().ToUtf8());
    F(0);
    ASSERT_EQ(1U, Store().GetAssignments().size());
    EXPECT_EQ("Wide (2)", Store().GetAssignments()[0].m_pTemplate->m_strName.ToUtf8());
}

TEST_F(AssignmentsTest, AWriteThatFailsIsShownAndTheAssignmentKept)
{
    OpenAssignments();
    CVE::XMLManagerC::Instance()->SetFolder(StringC::FromUtf8((m_oRoot / "Elsewhere").string() + "/"));
    m_vecMessages.clear();
    Assign(L"1200", 0);
    // Before the mend the failed write after the editor went by without a word; then it was
    // told twice, first as a design file that could not be read (6180).
    EXPECT_EQ(std::vector<long>{6186}, m_vecMessages);
    EXPECT_EQ((std::vector<double>{1200.0}), Chainages());
}
} // namespace
} // namespace AlidorTest
