// The reference combo line: what its table is left on, and its own steps through the list.
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "STO_ManageNewEditInputController.h"
#include "STO_ManageNewEditInputDlg.h"
#include "STO_ManageReferenceComboBox.h"
#include "STO_ManageReferenceController.h"
#include "STO_ManageReferenceCtrl.h"
#include "STO_ManageReferenceListIterator.h"
#include "STO_ManageReferenceModel.h"
#include "STO_ManageReferenceNewEditController.h"

#include "ReferenceJobFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
// Puts one combo line on a screen of its own over the job of ReferenceJobFixture. A test adds its
// references with AddLine, calls Show, and then either opens the table with OpenTable or steps the
// line directly; Shown is the text it compares afterwards.
class ReferenceComboLineTest : public ReferenceJobFixture
{
protected:
    void SetUp() override
    {
        ReferenceJobFixture::SetUp();
        // Two points 10 apart let a new line be stored without choosing its ends, since the entry
        // proposes the job's first points. With one point both ends would fall together and F1
        // would refuse the line.
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"A";
        m_poDb->StorePoint(oPoint);
        oPoint.m_strId = L"B";
        oPoint.m_dEast = 10.0;
        m_poDb->StorePoint(oPoint);
        GUI::AppManagerC::Instance().SetModalAnswer(
            [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)); });
    }
    void TearDown() override
    {
        ReferenceJobFixture::TearDown();
    }
    void AddLine(const wchar_t* pszName)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        // The same type the entry gives a line it stores. Name and type are all these tests look
        // at, so no geometry is set.
        oFeature.SetType(4);
        m_poDb->InsertFeature(oFeature);
    }
    // A screen with the combo line of the job's reference lines.
    void Show()
    {
        m_poScreen = new GUI::ControllerC();
        auto* poDialog = new GUI::StandardDialogC();
        m_poLine = new STO::ManageReferenceCtrlC(false, m_poDb.get(), 1);
        poDialog->AddCtrl(m_poLine);
        m_poScreen->AddDialog(1, poDialog, true);
        auto* poApplication = new GUI::ApplicationC();
        poApplication->AddController(1, m_poScreen, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
        m_poLine->Refresh();
    }
    // ASSERT cannot be used in a method that returns a value, so a failed ENTER is only recorded
    // here and the test itself has to stop on a null table.
    STO::ManageReferenceControllerC* OpenTable() const
    {
        EXPECT_TRUE(m_poLine->OnEnter());
        return m_poLine->GetComboBox()->GetManageController();
    }
    // Key 0 is F1; key 1 starts a new reference in the table. Pending events are worked off before
    // returning, so that a close the key asked for is done when the next check runs.
    void Press(GUI::ControllerC* poController, unsigned short unKey) const
    {
        poController->DispatchFunctionKey(unKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    StringC Shown() const { return m_poLine->GetShownText(); }

    GUI::ControllerC* m_poScreen = nullptr;
    STO::ManageReferenceCtrlC* m_poLine = nullptr;
};

// F1 takes what the table stands on; the back key shows what was shown before.
TEST_F(ReferenceComboLineTest, TheTableLeftWithF1ChoosesAndLeftOtherwiseKeepsTheChoice)
{
    AddLine(L"L1");
    AddLine(L"L2");
    Show();
    EXPECT_EQ(StringC(L"L1"), Shown());
    EXPECT_EQ(StringC(10005, 140), m_poLine->GetLabel());
    // The back key has to come first: it must leave the line on L1, and only then does F1 move it
    // to L2. The other way round the line would already stand on L2 and the back key could not be
    // told from F1.
    for (const bool bF1 : {false, true})
    {
        SCOPED_TRACE(bF1 ? "F1" : "back");
        STO::ManageReferenceControllerC* poTable = OpenTable();
        ASSERT_NE(nullptr, poTable);
        EXPECT_EQ(poTable, GUI::AppC::GetActiveController());
        // Moves only the table to L2; the line still stands on L1 until the table is left.
        ASSERT_TRUE(poTable->GetManageModel()->GetListIterator()->Search(StringC(L"L2"), false));
        if (bF1)
            Press(poTable, 0);
        else
        {
            // The back key is played by a close request with its exit code.
            poTable->RequestClose(GUI::EC_KEY_ESC);
            GUI::AppManagerC::Instance().DispatchEvents();
        }
        EXPECT_EQ(m_poScreen, GUI::AppC::GetActiveController());
        EXPECT_EQ(StringC(bF1 ? L"L2" : L"L1"), Shown());
        ODM::DbFeatureRefC oRef;
        // The text alone could be right over a wrong reference, so the object handed on is
        // compared by its id too.
        EXPECT_EQ(m_poDb->FindFeature(StringC(bF1 ? L"L2" : L"L1")).GetId(),
                  m_poLine->GetSelectedReference(oRef).GetObject().GetId());
    }
}

// A reference entered in the table is what the line shows once the table is left with F1.
TEST_F(ReferenceComboLineTest, AReferenceCreatedInTheTableIsChosen)
{
    AddLine(L"L1");
    Show();
    STO::ManageReferenceControllerC* poTable = OpenTable();
    Press(poTable, 1);
    auto* poEntry = dynamic_cast<STO::ManageReferenceNewEditControllerC*>(
        poTable->GetController(STO::ManageReferenceControllerC::ID_NewController));
    ASSERT_NE(nullptr, poEntry);
    poEntry->GetInputController()->GetInputDialog()->GetLine(STO::ManageNewEditInputDlgC::LINE_RefId)->OnTextEntered(
        StringC(L"NEW"));
    // The first F1 stores NEW and closes the entry, the second leaves the table. No search comes
    // between them, so the table must already stand on the new reference.
    Press(poEntry, 0);
    Press(poTable, 0);
    EXPECT_EQ(StringC(L"NEW"), Shown());
}

TEST_F(ReferenceComboLineTest, TheLineStepsAndSelectsByName)
{
    Show();
    EXPECT_FALSE(m_poLine->SelectName(StringC(L"L9"))) << "an empty job";
    AddLine(L"L1");
    AddLine(L"L2");
    EXPECT_TRUE(m_poLine->SelectName(StringC(L"L2"))) << "the list is read first";
    EXPECT_EQ(StringC(L"L2"), Shown());
    // The list does not wrap round: a step past L2 returns false and leaves the line where it was.
    EXPECT_FALSE(m_poLine->SelectNext(true)) << "at the end";
    EXPECT_EQ(StringC(L"L2"), Shown());
    EXPECT_TRUE(m_poLine->SelectPrevious(true));
    EXPECT_EQ(StringC(L"L1"), Shown());
    m_poLine->SelectEnd(true, true);
    EXPECT_EQ(StringC(L"L2"), Shown());
    // A reference typed on the line, or chosen by its entry, is the one the line hands on.
    ODM::DbFeatureRefC oRef;
    m_poLine->OnTextEntered(StringC(L"L1"));
    EXPECT_EQ(StringC(L"L1"), Shown());
    EXPECT_EQ(m_poDb->FindFeature(StringC(L"L1")).GetId(), m_poLine->GetSelectedReference(oRef).GetObject().GetId());
    // Entries count from 0, so 1 is L2. The line was put on L1 just before, so L2 can only come
    // from this call.
    ASSERT_TRUE(m_poLine->GetComboBox()->SetSelectedId(m_poLine->GetComboBox()->GetItemId(1)));
    EXPECT_EQ(m_poDb->FindFeature(StringC(L"L2")).GetId(), m_poLine->GetSelectedReference(oRef).GetObject().GetId());
}
} // namespace
