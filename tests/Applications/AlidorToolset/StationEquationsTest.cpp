// The station equations' screen: the list of the design's equations, a new one or a change
// refused when it jumps nowhere or touches another's stations, a deletion after the
// question, and every change written to the design file at once.
#include "EditorFilesFixture.h"

#include "CVE_EquationController.h"
#include "CVE_EquationEditorController.h"
#include "CVE_EquationEditorDialog.h"
#include "CVE_EquationListIterator.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ConfigC.h"

#include <memory>

namespace AlidorTest
{
namespace
{
using CVE::EquationControllerC;
using CVE::EquationEditorDialogC;

// Drives the equation controller directly on a design file in the test's folder. The manager is
// the shared instance and is only borrowed; the controller belongs to the fixture.
class StationEquationsTest : public EditorFilesTest
{
protected:
    void SetUp() override
    {
        EditorFilesTest::SetUp();
        Write("Ring.xml", Design());
        m_poManager = CVE::XMLManagerC::Instance();
        // Folder and file name have to be set before Load, which takes no path and reads the file
        // they name.
        m_poManager->SetFolder(StringC::FromUtf8(Folder().string() + "/"));
        m_poManager->SetFileName(L"Ring.xml");
        ASSERT_TRUE(m_poManager->Load());
        // As the menu opens it: the design's equations are managed.
        m_poModel->m_eDesignState = CVE::DES_Equations;
        m_poController = std::make_unique<EquationControllerC>(m_poModel);
        // Activation fills the list iterator from the design. Without it the iterator would not
        // show what the design holds.
        m_poController->OnControllerActivated();
    }
    void TearDown() override
    {
        // The controller works on the model of the base fixture, so it goes before the base is
        // torn down.
        m_poController.reset();
        EditorFilesTest::TearDown();
    }
    void AddToDesign(double dBack, double dAhead)
    {
        // Goes past the editor and its checks. The rows do not follow the design by themselves,
        // hence the activation afterwards, which fills them again.
        m_poManager->GetStationEquationList(true)->InsertEquation(dBack, dAhead);
        m_poController->OnControllerActivated();
    }
    // The editor opened with F2 (new) or F3 (the current row), the values typed, F1.
    bool Enter(bool bNew, const wchar_t* pszBack, const wchar_t* pszAhead)
    {
        // Messages are cleared here so that each call can be checked for its own. The result is
        // false when no editor opened or the values were refused, and true once they are stored; a
        // failed write does not change it.
        m_vecMessages.clear();
        bNew ? m_poController->NewEquation() : m_poController->EditEquation();
        auto* poEditor =
            dynamic_cast<CVE::EquationEditorControllerC*>(m_poController->GetController(EquationControllerC::CTL_Editor));
        if (poEditor == nullptr)
        {
            return false;
        }
        EquationEditorDialogC* poDialog = poEditor->GetEditorDialog();
        poDialog->UpdateCtrls();
        for (const auto& oLine : {std::pair{EquationEditorDialogC::CTRL_Back, pszBack},
                                  std::pair{EquationEditorDialogC::CTRL_Ahead, pszAhead}})
        {
            auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(oLine.first));
            EXPECT_TRUE(poLine->OnTextEntered(StringC(oLine.second)));
        }
        // The checks come before StoreCtrls, so refused values never reach the design.
        if (!poDialog->ValidateEquation())
        {
            return false;
        }
        poDialog->StoreCtrls();
        // Reports the editor as closed with F1, as no key is pressed here; this is the step that
        // takes the equation into the design and writes the file.
        m_poController->OnActiveControllerClosed(EquationControllerC::CTL_Editor, GUI::EC_KEY_CONT);
        return true;
    }
    std::vector<std::pair<double, double>> Equations() const
    {
        std::vector<std::pair<double, double>> vecEquations;
        // The list may be null when the design has no equations, which counts as empty.
        if (const CVE::StationEquationListC* poList = m_poManager->GetStationEquationList(false))
        {
            for (const CVE::StationEquationS& oEntry : poList->GetEntries())
            {
                vecEquations.emplace_back(oEntry.m_dStaBack, oEntry.m_dStaAhead);
            }
        }
        return vecEquations;
    }
    size_t SavedEquations() const
    {
        const std::string strFile = Read("Ring.xml");
        size_t nCount = 0;
        // Counts the opening tags in the file's text, not the manager's list, so it shows what was
        // really written. The search goes on one character further to get past the tag just found.
        for (size_t n = strFile.find("<StaEquation"); n != std::string::npos; n = strFile.find("<StaEquation", n + 1))
        {
            ++nCount;
        }
        return nCount;
    }

    CVE::XMLManagerC* m_poManager = nullptr;
    std::unique_ptr<EquationControllerC> m_poController;
};

TEST_F(StationEquationsTest, ADesignWithoutEquationsTakesANewOne)
{
    ASSERT_NE(nullptr, m_poModel->m_poEquationListIter);
    EXPECT_TRUE(m_poModel->m_poEquationListIter->IsEmpty());
    // With no current row, changing and deleting do nothing: no editor opens and no question is
    // asked.
    m_poController->EditEquation();
    m_poController->DeleteEquation();
    EXPECT_EQ(nullptr, m_poController->GetController(EquationControllerC::CTL_Editor));
    EXPECT_TRUE(m_vecMessages.empty());
    // Back and ahead the same: refused, nothing stored.
    EXPECT_FALSE(Enter(true, L"1000", L"1000"));
    EXPECT_EQ((std::vector<long>{6113}), m_vecMessages);
    EXPECT_TRUE(Equations().empty());
    EXPECT_TRUE(Enter(true, L"1000", L"1050"));
    EXPECT_EQ((std::vector<std::pair<double, double>>{{1000.0, 1050.0}}), Equations());
    EXPECT_EQ(1U, SavedEquations());
    EXPECT_EQ(StringC(L"1+000.000"), m_poModel->m_poEquationListIter->GetElementStr());
}

// The stations are shown in the settings of the moment: a change of a system-wide setting
// or of the configuration fills the list again from the design.
TEST_F(StationEquationsTest, TheListIsFilledAgainWhenTheSettingsChange)
{
    // Inserted behind the controller's back, so the iterator stays empty until a notification
    // arrives. That is what makes the refill visible below.
    m_poManager->GetStationEquationList(true)->InsertEquation(1000.0, 1050.0);
    EXPECT_TRUE(m_poModel->m_poEquationListIter->IsEmpty());
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    EXPECT_EQ(1, m_poModel->m_poEquationListIter->GetItemCount());
    m_poManager->GetStationEquationList(true)->InsertEquation(2000.0, 2050.0);
    m_poConfig->GetSubject().Notify(EquationControllerC::EVT_ConfigChanged);
    EXPECT_EQ(2, m_poModel->m_poEquationListIter->GetItemCount());
}

TEST_F(StationEquationsTest, AnEquationMayNotTouchTheStationsOfAnother)
{
    AddToDesign(1000.0, 1050.0);
    struct
    {
        const wchar_t* pszBack;
        const wchar_t* pszAhead;
        bool bTaken;
    } aCases[] = {{L"1020", L"1100", false}, {L"990", L"1000", false}, {L"1000", L"1200", false},
                  {L"1050", L"1100", false}, {L"1060", L"1100", true}};
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.bTaken, Enter(true, oCase.pszBack, oCase.pszAhead)) << StringC(oCase.pszBack).ToUtf8();
        EXPECT_EQ(oCase.bTaken ? std::vector<long>{} : std::vector<long>{6114}, m_vecMessages);
    }
    EXPECT_EQ((std::vector<std::pair<double, double>>{{1000.0, 1050.0}, {1060.0, 1100.0}}), Equations());
}

TEST_F(StationEquationsTest, AChangedEquationIsNotTestedAgainstItself)
{
    AddToDesign(1000.0, 1050.0);
    // Both values lie within 1000 to 1050 and would be refused for a new equation. Here they
    // replace that very row, so there is nothing left to collide with.
    EXPECT_TRUE(Enter(false, L"1010", L"1040"));
    EXPECT_EQ((std::vector<std::pair<double, double>>{{1010.0, 1040.0}}), Equations());
    EXPECT_EQ(1U, SavedEquations());
}

TEST_F(StationEquationsTest, ADeletionIsAskedAndWritten)
{
    AddToDesign(1000.0, 1050.0);
    // Puts the equation into the file first; otherwise finding none there at the end would not
    // show that the deletion was written.
    ASSERT_TRUE(m_poManager->Save());
    // Keys count from 0: F1 leaves the equation in place, F6 below confirms the deletion.
    m_vecAnswers = {GUI::KeyC::Function(0)};
    m_poController->DeleteEquation();
    EXPECT_EQ((std::vector<long>{6147}), m_vecMessages);
    EXPECT_EQ("Delete the equation from 1+000.000 to 1+050.000?", m_vecTexts.back());
    EXPECT_EQ(1U, Equations().size());
    m_vecAnswers = {GUI::KeyC::Function(5)};
    m_poController->DeleteEquation();
    EXPECT_TRUE(Equations().empty());
    EXPECT_EQ(0U, SavedEquations());
    EXPECT_TRUE(m_poModel->m_poEquationListIter->IsEmpty());
}

TEST_F(StationEquationsTest, AWriteThatFailsIsShownAndTheEquationKept)
{
    // The manager now writes to a folder this test does not create, while SavedEquations still
    // reads the first file. Design and file therefore differ afterwards: one equation in memory,
    // none written.
    m_poManager->SetFolder(StringC::FromUtf8((m_oRoot / "Elsewhere").string() + "/"));
    EXPECT_TRUE(Enter(true, L"1000", L"1050"));
    ASSERT_FALSE(m_vecMessages.empty());
    EXPECT_EQ(6186, m_vecMessages.back());
    EXPECT_EQ("Ring could not be saved.", m_vecTexts.back());
    EXPECT_EQ(1U, Equations().size());
    EXPECT_EQ(0U, SavedEquations());
}
TEST_F(StationEquationsTest, AChainageIsShownAsTheStationOfItsEquation)
{
    // Without equations a chainage is its own station.
    EXPECT_DOUBLE_EQ(1234.5, m_poModel->ApplyStationEquations(1234.5));
    // 1000 back to 1050 ahead, then 1200 back to 1300 ahead (internal 1150).
    AddToDesign(1000.0, 1050.0);
    AddToDesign(1200.0, 1300.0);
    // An equation holds from its internal station on, that station included: 1149.99 gives 1199.99
    // and 1150 already gives 1300. Further on the last equation counts, so 2000 gives 1300 + 850 =
    // 2150.
    struct
    {
        double dChainage;
        double dStation;
    } aCases[] = {{999.99, 999.99}, {1000.0, 1050.0}, {1100.0, 1150.0}, {1149.99, 1199.99}, {1150.0, 1300.0},
                  {2000.0, 2150.0}};
    for (const auto& oCase : aCases)
    {
        EXPECT_NEAR(oCase.dStation, m_poModel->ApplyStationEquations(oCase.dChainage), 1e-9) << oCase.dChainage;
    }
}
} // namespace
} // namespace AlidorTest
