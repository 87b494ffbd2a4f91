// The table of a job's reference lines or arcs: its keys, a reference entered, renamed and
// deleted from it, and the methods it remembers.
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "STO_ManageNewEditInputController.h"
#include "STO_ManageNewEditInputDlg.h"
#include "STO_ManageReferenceConfigSet.h"
#include "STO_ManageReferenceController.h"
#include "STO_ManageReferenceDlg.h"
#include "STO_ManageReferenceListCtrl.h"
#include "STO_ManageReferenceListIterator.h"
#include "STO_ManageReferenceModel.h"
#include "STO_ManageReferenceNewEditController.h"

#include "ReferenceJobFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
// Drives the reference table as a user would, with function keys, text entry and answers to
// message boxes, on top of the job the base fixture opens. Open builds the model, the controller
// and the application; Press sends a key and lets the queued events run; Entry finds the dialog
// the table has opened. The tests then look at the list, the keys offered and the job itself. The
// table is valid only until the applications are deleted, so a test that opens it again must use
// the new pointer.
class ReferenceTableTest : public ReferenceJobFixture
{
protected:
    void SetUp() override
    {
        // The base opens the job first, since the points below are stored in it.
        ReferenceJobFixture::SetUp();
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"A";
        m_poDb->StorePoint(oPoint);
        oPoint.m_strId = L"B";
        // Moves B 10 to the east, so that the two points do not coincide.
        oPoint.m_dEast = 10.0;
        m_poDb->StorePoint(oPoint);
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlMessages.push_back(oBox.GetMessageNumber());
            // The answer is read when the box appears, so a test can change it between two key
            // presses.
            return std::optional<GUI::KeyC>(m_oAnswer);
        });
    }
    void TearDown() override
    {
        ReferenceJobFixture::TearDown();
    }
    void Open(bool bArcs)
    {
        auto* poModel = new STO::ManageReferenceModelC();
        poModel->SetArcs(bArcs);
        // The model only borrows the database, so the applications have to be deleted before the
        // database is.
        poModel->SetDatabase(m_poDb.get());
        m_poTable = new STO::ManageReferenceControllerC();
        m_poTable->SetModel(poModel);
        auto* poApplication = new GUI::ApplicationC();
        // From here on the application holds the controller and the controller its model; the test
        // deletes neither.
        poApplication->AddController(1, m_poTable, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
    }
    void Press(GUI::ControllerC* poController, unsigned short unKey) const
    {
        // Keys count from 0, so 0 is F1 and 3 is F4. The events have to run afterwards, because
        // dialogs open and close through them.
        poController->DispatchFunctionKey(unKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // The entry the table runs, new or edit.
    STO::ManageReferenceNewEditControllerC* Entry() const
    {
        for (const long lId : {STO::ManageReferenceControllerC::ID_NewController, STO::ManageReferenceControllerC::ID_EditController})
        {
            // The cast gives null for an id without a controller as well as for one of another
            // type, so the loop simply moves on.
            if (auto* poEntry = dynamic_cast<STO::ManageReferenceNewEditControllerC*>(m_poTable->GetController(lId)))
                return poEntry;
        }
        return nullptr;
    }
    void EnterLine(const wchar_t* pszId)
    {
        // F2 opens the entry, the name is typed, and F1 stores and closes it.
        Press(m_poTable, 1);
        // A failed ASSERT leaves only this helper, not the test that called it, and needs it to
        // return void.
        ASSERT_NE(nullptr, Entry());
        Entry()->GetInputController()->GetInputDialog()->GetLine(STO::ManageNewEditInputDlgC::LINE_RefId)->OnTextEntered(
            StringC(pszId));
        Press(Entry(), 0);
    }
    STO::ManageReferenceListIteratorC* List() const { return m_poTable->GetManageModel()->GetListIterator(); }

    STO::ManageReferenceControllerC* m_poTable = nullptr;
    std::vector<long> m_vlMessages;
    GUI::KeyC m_oAnswer = GUI::KeyC::Plain(GUI::KeyC::KEY_Enter);
};

// On an empty job only F1 and F2 are offered; the first reference entered is current
// and brings F3 and F4; deleting the last takes them away again, a no keeps it.
TEST_F(ReferenceTableTest, TheKeysFollowWhetherTheTableHoldsAReference)
{
    Open(false);
    EXPECT_EQ(StringC(10005, 137), m_poTable->GetTitle());
    EXPECT_TRUE(m_poTable->HasFunctionKey(GUI::FKEY_F1));
    EXPECT_TRUE(m_poTable->HasFunctionKey(GUI::FKEY_F2));
    EXPECT_FALSE(m_poTable->HasFunctionKey(GUI::FKEY_F3));
    EXPECT_FALSE(m_poTable->HasFunctionKey(GUI::FKEY_F4));
    EnterLine(L"FIRST");
    ASSERT_EQ(nullptr, Entry()) << "the entry closed";
    EXPECT_EQ(m_poTable, GUI::AppC::GetActiveController());
    EXPECT_EQ(StringC(L"FIRST"), List()->GetElementStr());
    EXPECT_TRUE(m_poTable->HasFunctionKey(GUI::FKEY_F3));
    EXPECT_TRUE(m_poTable->HasFunctionKey(GUI::FKEY_F4));
    EnterLine(L"SECOND");
    EXPECT_EQ(StringC(L"SECOND"), List()->GetElementStr()) << "the new one is current";

    m_oAnswer = GUI::KeyC::Function(0);  // NO
    m_vlMessages.clear();
    Press(m_poTable, 3);
    // Exactly one box came up, the question before the delete.
    EXPECT_EQ(std::vector<long>{67}, m_vlMessages);
    EXPECT_EQ(2u, List()->GetItemCount());
    m_oAnswer = GUI::KeyC::Function(5);  // YES
    // Each press deletes the current reference: two references, two presses, and the table is
    // empty.
    Press(m_poTable, 3);
    Press(m_poTable, 3);
    // Asks the job itself, so that a list which merely hides the references would not pass.
    EXPECT_TRUE(m_poDb->FindFeatures(4).empty());
    EXPECT_FALSE(m_poTable->HasFunctionKey(GUI::FKEY_F3));
    EXPECT_FALSE(m_poTable->HasFunctionKey(GUI::FKEY_F4));
}

// Renaming a reference in its edit positions the list on the new name.
TEST_F(ReferenceTableTest, ARenamedReferenceStaysCurrentUnderItsNewName)
{
    Open(false);
    EnterLine(L"A1");
    EnterLine(L"B1");
    // B1 was entered last and is current, so the list is first moved back to A1.
    ASSERT_TRUE(List()->Search(StringC(L"A1"), false));
    Press(m_poTable, 2);
    ASSERT_NE(nullptr, Entry());
    EXPECT_EQ(StringC(10005, 117), Entry()->GetTitle());
    Entry()->GetInputController()->GetInputDialog()->GetLine(STO::ManageNewEditInputDlgC::LINE_RefId)->OnTextEntered(
        StringC(L"Z1"));
    Press(Entry(), 0);
    // In order of name Z1 comes after B1 while A1 came before it. A list that kept its old
    // position would now show B1.
    EXPECT_EQ(StringC(L"Z1"), List()->GetElementStr());
    // Still two, so the edit changed the reference and did not add another.
    EXPECT_EQ(2u, List()->GetItemCount());
}

// F3 edits only a reference whose feature holds the record of the table listed: one
// another program wrote without it, or with the other kind's record, opens nothing.
TEST_F(ReferenceTableTest, AnEditNeedsTheRecordOfTheReferencesTable)
{
    for (const char* pszTable : {"Feature", "ReferenceArcs"})
    {
        SCOPED_TRACE(pszTable);
        ODM::DbFeatureC oLine;
        oLine.SetName(StringC(L"L1"));
        oLine.SetType(4);
        // Set before the insert, so that the feature is stored with a record of the wrong table. A
        // line needs ReferenceLines.
        oLine.GetRecord()->SetTableName(pszTable);
        const ODM::DbObjectC oRef = m_poDb->InsertFeature(oLine);
        Open(false);
        ASSERT_EQ(StringC(L"L1"), List()->GetElementStr());
        // The key is offered for any entry in the list; the record is checked only when it is
        // pressed.
        ASSERT_TRUE(m_poTable->HasFunctionKey(GUI::FKEY_F3));
        Press(m_poTable, 2);
        EXPECT_EQ(nullptr, Entry());
        EXPECT_EQ(m_poTable, GUI::AppC::GetActiveController());
        // The table goes before its feature does, and the next pass opens a new one. Deleting L1
        // keeps the list at a single entry.
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poDb->DeleteFeature(oRef);
    }
    Open(false);
    EnterLine(L"L2");
    Press(m_poTable, 2);
    EXPECT_NE(nullptr, Entry()) << "a line entered here is edited";
}

// ENTER on the table (list event 2) takes the reference as F1 does.
TEST_F(ReferenceTableTest, ConfirmingTheTableClosesItAsF1Does)
{
    ODM::DbFeatureC oArc;
    oArc.SetName(StringC(L"ARC"));
    oArc.SetType(5);
    m_poDb->InsertFeature(oArc);
    Open(true);
    EXPECT_EQ(StringC(10005, 138), m_poTable->GetTitle());
    // Fetched before ENTER, because the table may not be asked for anything once it has closed;
    // below only its address is compared.
    auto* poApplication = m_poTable->GetApplication();
    m_poTable->GetManageDialog()->GetListCtrl()->OnEnter();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_NE(m_poTable, GUI::AppC::GetActiveController());
    EXPECT_NE(nullptr, poApplication);
}

// Only an archive of version 1 gives the methods offered first.
TEST_F(ReferenceTableTest, TheRememberedMethodsComeOnlyFromAnArchiveOfVersionOne)
{
    for (const unsigned long ulVersion : {1ul, 2ul})
    {
        SCOPED_TRACE(ulVersion);
        ConfigSetArchiveC oArchive(10005, 4, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        // Line method first, then arc method: the order is the only thing that tells the two
        // numbers apart.
        oArchive.WriteLong(3);
        oArchive.WriteLong(1);
        ASSERT_TRUE(oArchive.Store());
        STO::ManageReferenceConfigSetC oSet;
        oSet.Load();
        // Version 1 gives the stored 3 and 1, version 2 the defaults 1 and 2. The stored numbers
        // differ from both defaults, so the source of each value is plain.
        EXPECT_EQ(ulVersion == 1 ? 3 : 1, oSet.m_lLastLineMethod);
        EXPECT_EQ(ulVersion == 1 ? 1 : 2, oSet.m_lLastArcMethod);
    }
}
} // namespace
