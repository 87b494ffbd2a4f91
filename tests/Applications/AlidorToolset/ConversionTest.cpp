// The design converted into a road job: the checks by the configuration and the surveyor's
// answers, the job made whole with its header, a job whose write fails taken away again,
// and the conversion screen's lines and answers.
#include "EditorFilesFixture.h"

#include "BypassDesign.h"
#include "CVE_ConversionController.h"
#include "CVE_ConversionDialog.h"
#include "GMP/LineC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbJobC.h"

#include <memory>

namespace AlidorTest
{
namespace
{
// Starts each test from the Bypass design, read back from its file, and a configuration that names
// the job Bypass on local memory. The tests then spoil one thing at a time and look at the
// messages, the check result in the model and whether the job exists.
class ConversionTest : public EditorFilesTest
{
protected:
    void SetUp() override
    {
        // The base goes first: the lines below already use its folder, model and configuration.
        EditorFilesTest::SetUp();
        std::filesystem::create_directories(Folder());
        m_poManager = CVE::XMLManagerC::Instance();
        m_poManager->SetFolder(StringC::FromUtf8(Folder().string() + "/"));
        BuildBypass(*m_poModel, *m_poManager);
        m_poManager->SetFileName(L"Bypass.xml");
        // Description and author are set after BuildBypass, which enters Surveyor as the author;
        // the header test expects Kim.
        m_poManager->SetProjectDescription(L"Bypass east");
        m_poManager->SetAuthor(L"Kim");
        ASSERT_TRUE(m_poManager->Save());
        // Loading what was just saved makes the tests convert the design as it comes from the
        // file, not as it was built in memory.
        ASSERT_TRUE(m_poManager->Load());
        m_poConfig->m_oRoadJob = StringC(L"Bypass");
        m_poConfig->m_nRoadJobDevice = Info::eLocalMemory;
        m_poConfig->m_nConversionMode = 1;
        m_poConfig->m_nQualityChecks = 1;
    }
    bool JobExists(const wchar_t* pszName) const
    {
        // Each call opens its own connection, so the answer comes from the device and not from one
        // a test has kept open.
        ODM::DbConnectionC oConnection;
        oConnection.Open(Info::eLocalMemory);
        return oConnection.JobExists(StringC(pszName));
    }
    // A gap of 5 cm after the first element of the plan, or none.
    void MoveFirstEnd(double dShift)
    {
        // Only the end of the first straight moves; the next element keeps its start, and that
        // makes the gap. A second call with the opposite shift closes it again.
        auto* poLine = dynamic_cast<GMP::LineC*>(m_poModel->m_pCenterLine->GetSegment(0));
        ASSERT_NE(nullptr, poLine);
        GMP::Point3DC oEnd = poLine->GetEndPoint();
        oEnd.SetX(oEnd.GetX() + dShift);
        ASSERT_EQ(0, poLine->Set(poLine->GetStartPoint(), oEnd));
    }

    CVE::XMLManagerC* m_poManager = nullptr;
};

TEST_F(ConversionTest, TheRoadJobIsMadeWholeWithItsHeader)
{
    ASSERT_TRUE(m_poModel->ConvertToRoadJob());
    EXPECT_TRUE(m_vecMessages.empty());
    ODM::DbConnectionC oConnection;
    oConnection.Open(Info::eLocalMemory);
    const ODM::JobInfoC oJob = oConnection.GetJobInfo(StringC(L"Bypass"));
    EXPECT_EQ(StringC(L"Bypass east"), oJob.GetDescription());
    EXPECT_EQ(StringC(L"Kim"), oJob.GetCreator());
    EXPECT_EQ(ODM::DbJobC::JSK_Corvane_Road, oJob.GetSubKind());
    // The name is taken now.
    EXPECT_FALSE(m_poModel->ConvertToRoadJob());
    EXPECT_EQ((std::vector<long>{6183}), m_vecMessages);

    // The second conversion needs a name of its own, as Bypass would be refused with 6183 again.
    // Only the design kind and the name change, so the other sub-kind comes from the design kind.
    m_vecMessages.clear();
    m_poConfig->m_nDesignKind = 2;
    m_poConfig->m_oRoadJob = StringC(L"BypassRail");
    ASSERT_TRUE(m_poModel->ConvertToRoadJob());
    EXPECT_EQ(ODM::DbJobC::JSK_Corvane_Rail, oConnection.GetJobInfo(StringC(L"BypassRail")).GetSubKind());
}

TEST_F(ConversionTest, AJobWhoseWriteFailsIsTakenAwaySoThatARetryMayUseItsName)
{
    // The job is made, but the design's elements do not reach it.
    ODM::DbFaultC::FailAt("Commit", 1);
    EXPECT_FALSE(m_poModel->ConvertToRoadJob());
    // The fault is lifted before the job is looked up and the conversion is tried again, since
    // both use the database.
    ODM::DbFaultC::Clear();
    ASSERT_FALSE(m_vecMessages.empty());
    // Only the last message is compared, so a message shown earlier by the failing step does not
    // matter.
    EXPECT_EQ(6181, m_vecMessages.back());
    EXPECT_FALSE(JobExists(L"Bypass"));
    m_vecMessages.clear();
    ASSERT_TRUE(m_poManager->Save());
    EXPECT_TRUE(m_poModel->ConvertToRoadJob());
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_TRUE(JobExists(L"Bypass"));
}

// The cases share one model and build on each other: the gap made for the two answers stays until
// it is closed before the retry.
TEST_F(ConversionTest, TheChecksStopTheConversionAsTheSurveyorAnswers)
{
    // No name: nothing made.
    m_poConfig->m_oRoadJob = StringC();
    EXPECT_FALSE(m_poModel->ConvertToRoadJob());
    // The comparison is exact: a missing name ends the conversion with this one message, before
    // any other question is asked.
    EXPECT_EQ((std::vector<long>{6112}), m_vecMessages);

    // A gap in plan: no goes nowhere, yes goes to the element; neither makes the job.
    m_poConfig->m_oRoadJob = StringC(L"Bypass");
    MoveFirstEnd(-0.05);
    struct
    {
        GUI::KeyC oAnswer;
        bool bGoto;
    } aGapAnswers[] = {{GUI::KeyC::Function(0), false}, {GUI::KeyC::Function(5), true}};
    // Both answers must give the same message and check result and leave no job behind; only
    // bGotoError tells them apart.
    for (const auto& oCase : aGapAnswers)
    {
        m_vecMessages.clear();
        m_vecAnswers = {oCase.oAnswer};
        EXPECT_FALSE(m_poModel->ConvertToRoadJob());
        EXPECT_EQ((std::vector<long>{6107}), m_vecMessages);
        EXPECT_EQ("The horizontal alignment has a gap: Bypass is not made. Go to the element?", m_vecTexts.back());
        EXPECT_TRUE(m_poModel->m_vCheckError.bCheckFailed);
        EXPECT_EQ(oCase.bGoto, m_poModel->m_vCheckError.bGotoError);
        EXPECT_EQ(CVE::CheckErrorS::REF_CenterLine, m_poModel->m_vCheckError.nReferenceKind);
        // The element after the gap is the one reported: the end of element 0 was moved, so the
        // index is 1.
        EXPECT_EQ(1, m_poModel->m_vCheckError.nIndex);
        EXPECT_FALSE(JobExists(L"Bypass"));
    }
    // A retry after the surveyor went to the element does not check the plan again.
    MoveFirstEnd(0.05);
    m_vecMessages.clear();
    m_poModel->m_bRecheckPending = true;
    EXPECT_TRUE(m_poModel->ConvertToRoadJob());
    EXPECT_TRUE(m_vecMessages.empty());
    // The conversion itself clears the request, so it counts for one retry only.
    EXPECT_FALSE(m_poModel->m_bRecheckPending);
    EXPECT_TRUE(JobExists(L"Bypass"));
}

TEST_F(ConversionTest, ADesignWithoutProfileIsConvertedInPlanOnlyWhenTheSurveyorAgrees)
{
    // Clear empties the profile but leaves the vertical alignment in place, so this is the case of
    // a profile without elements.
    m_poModel->m_pCenterLine->GetVerticalAlignment()->Clear();
    m_vecAnswers = {GUI::KeyC::Function(0)};
    EXPECT_FALSE(m_poModel->ConvertToRoadJob());
    EXPECT_EQ((std::vector<long>{6146}), m_vecMessages);
    EXPECT_FALSE(JobExists(L"Bypass"));
    // The same name is used again, which works only because the refusal above left no job.
    m_vecAnswers = {GUI::KeyC::Function(5)};
    EXPECT_TRUE(m_poModel->ConvertToRoadJob());
    EXPECT_TRUE(JobExists(L"Bypass"));
}

TEST_F(ConversionTest, AssignmentsOutsideTheAlignmentsAreFound)
{
    // The start is 1000 and the length about 400, and the profile covers the same stretch. The
    // cases are thus 1000 inside, 999.9999 outside, 1399.999 inside and 1400.0001 outside: a tenth
    // of a millimetre beyond either end already counts.
    const double dStart = m_poModel->m_dHzStartChainage;
    const double dEnd = dStart + m_poModel->m_pCenterLine->GetLength();
    CVE::XSectTableC& oTable = m_poManager->GetTemplateStore();
    // The pointer stays usable throughout the loop because only assignments are removed, not
    // templates.
    CVE::XSecTemplateC* poTemplate = oTable.GetTemplates().front().get();
    struct
    {
        double dStation;
        bool bOutside;
    } aCases[] = {{dStart, false}, {dStart - 0.0001, true}, {dEnd - 0.001, false}, {dEnd + 0.0001, true}};
    for (const auto& oCase : aCases)
    {
        // The first round clears the three assignments of BuildBypass and later rounds the one
        // tried before, so a result belongs to a single station. Index 0 is removed until none is
        // left, as the rest move up.
        while (!oTable.GetAssignments().empty())
        {
            oTable.RemoveAssignment(0);
        }
        oTable.AssignTemplate(oCase.dStation, poTemplate);
        m_poModel->CheckAssignmentRange();
        EXPECT_EQ(oCase.bOutside, m_poModel->m_vCheckError.bCheckFailed) << oCase.dStation;
        EXPECT_EQ(oCase.bOutside, m_poModel->m_vCheckError.nRangeResult != CVE::CheckErrorS::RANGE_Inside)
            << oCase.dStation;
        // The reference kind is expected for stations inside as well, so it does not by itself
        // mean a fault.
        EXPECT_EQ(CVE::CheckErrorS::REF_Assignments, m_poModel->m_vCheckError.nReferenceKind);
    }
}
// Kind 2 has its own title and job label and offers two modes instead of three.
TEST_F(ConversionTest, TheScreenOffersWhatTheDesignKindAllowsAndNamesTheJobAfterTheDesign)
{
    m_poManager->SetFileName(L"Bypass of the old town.xml");
    for (const short nKind : {1, 2})
    {
        m_poConfig->m_nDesignKind = nKind;
        // A new dialog is made for each kind, after the configuration is changed, so nothing from
        // the first round carries over.
        CVE::ConversionDialogC oDialog(m_poModel);
        oDialog.UpdateCtrls();
        EXPECT_EQ(StringC(10120, nKind == 2 ? 350 : 80), oDialog.GetTitle());
        const auto* poMode = dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(CVE::ConversionDialogC::CTRL_Mode));
        EXPECT_EQ(nKind == 2 ? 2U : 3U, poMode->GetComboBoxInputCtrl()->GetItemCount());
        const auto* poJob = dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(CVE::ConversionDialogC::CTRL_RoadJob));
        // The design name without its extension has 22 characters, and the job line shows the
        // first 16. It replaces the Bypass that SetUp put into the configuration, while the design
        // line shows the name in full.
        EXPECT_EQ(StringC(L"Bypass of the ol"), poJob->GetShownText());
        EXPECT_EQ(StringC(10120, nKind == 2 ? 349 : 348), poJob->GetLabel());
        EXPECT_EQ(StringC(L"Bypass of the old town"),
                  oDialog.GetCtrl(CVE::ConversionDialogC::CTRL_Design)->GetShownText());
    }
}
} // namespace
} // namespace AlidorTest
