// The framework's point filter: which points of a job a setting lets through and in which
// order, and its page, whose F1 writes the setting and whose ESC leaves it.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DMFilterControllerC.h"
#include "ABL/DMFilterDialogC.h"
#include "ABL/DMPointFilterSettingC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/KeyC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ABL/DbTechnicalPointFilterListC.h"
#include "ABL/DbTechnicalPointSortCriterionC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
using SettingC = ABL::DMPointFilterSettingC;

// The fixture holds one job with five points whose positions, codes, classes and times are chosen
// so that the settings under test give different lists.
class PointFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() / ("abl-pointfilter-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        m_oDb.Attach(&m_oConnection);
        // The folder was emptied just above, so the job is created here and holds only the points
        // stored below.
        m_oDb.OpenJob(StringC(L"Filter"), ODM::DbDatabaseC::OM_OpenOrCreate);
        // Stored in this order, the later ones newer.
        Store(L"A1", 0, 0, L"TREE", 0, 10.0);
        // A2 lies exactly 5 m from A1, as 3 and 4 are the short sides of a 3-4-5 triangle. The
        // radius case uses this to test the limit itself.
        Store(L"A2", 3, 4, L"POLE", 1, 20.0);
        Store(L"B1", 30, 40, L"TREE", 0, 30.0);
        // A3 is marked as removed, so it appears only where a setting asks for removed points.
        Store(L"A3", 1, 0, L"TREE", 0, 40.0, ODM::PF_Removed);
        Store(L"B2", 6, 8, L"TREE", 1, 50.0);
    }
    void TearDown() override
    {
        // Applications go first, because a controller made by the page test holds a pointer to
        // m_oDb.
        GUI::AppManagerC::Instance().DeleteApplications();
        m_oDb.Close();
        std::filesystem::remove_all(m_oDir);
    }

    void Store(const wchar_t* pszId, double dEast, double dNorth, const wchar_t* pszCode, short nClass, double dTime,
               unsigned long ulFlags = 0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_strCode = pszCode;
        oPoint.m_nPointClass = nClass;
        // Creation and modification get the same time, so the order by time does not depend on
        // which of the two is read.
        oPoint.m_dCreated = oPoint.m_dModified = dTime;
        oPoint.m_ulFlags = ulFlags;
        m_oDb.StorePoint(oPoint);
    }

    // Runs a setting the way a points list would: it builds both the filter and the sort
    // criterion, and the ids that pass are joined by blanks in their resulting order. If nothing
    // passes, the text is empty.
    std::wstring Passed(const SettingC& oSetting)
    {
        const ODM::DbTechnicalPointFilterListC oList(oSetting, m_oDb);
        std::wstring strIds;
        for (const ODM::DbObjectC& oRef : oList.FindPoints(ODM::DbTechnicalPointSortCriterionC(oSetting, m_oDb)))
        {
            ODM::DbPointS oPoint;
            m_oDb.LoadPoint(oRef, oPoint);
            strIds += (strIds.empty() ? L"" : L" ") + oPoint.m_strId.Std();
        }
        return strIds;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oDb;
};

TEST_F(PointFilterTest, TheSettingChoosesThePointsAndTheirOrder)
{
    struct CaseS
    {
        const char* pszName;
        std::function<void(SettingC&)> fnSet;
        const wchar_t* pszExpected;
    };
    // Looked up before the table is built, because the radius case reads it through its capture by
    // reference.
    const unsigned long ulA1 = m_oDb.FindPoint(StringC(L"A1")).GetId();
    // Some values need care. Class 1 is asked for as 2, one above the class. The limit of two
    // counts after the code filter, giving A1 B1 and not just A1 from the first two points. The
    // window from 15 to 35 holds the times 20 and 30. The 5 m radius includes a point at exactly 5
    // m, while A3, only 1 m away, stays out as removed.
    const CaseS aCases[] = {
        {"every point", [](SettingC&) {}, L"A1 A2 B1 B2"},
        // The criteria count only with their kind.
        {"criteria of kind 0", [](SettingC& o) { o.SetText(2, StringC(L"POLE")); }, L"A1 A2 B1 B2"},
        {"id pattern", [](SettingC& o) { o.SetKind(1); o.SetText(1, StringC(L"A*")); }, L"A1 A2"},
        {"code", [](SettingC& o) { o.SetKind(1); o.SetText(2, StringC(L"TREE")); }, L"A1 B1 B2"},
        {"removed too", [](SettingC& o) { o.SetKind(1); o.SetInt(2, 1); }, L"A1 A2 B1 A3 B2"},
        {"class 1", [](SettingC& o) { o.SetKind(1); o.SetInt(3, 2); }, L"A2 B2"},
        {"newest first", [](SettingC& o) { o.SetKind(1); o.SetInt(1, 1); }, L"B2 B1 A2 A1"},
        {"the first two trees", [](SettingC& o) { o.SetKind(1); o.SetText(2, StringC(L"TREE")); o.SetInt(4, 2); },
         L"A1 B1"},
        {"creation window", [](SettingC& o) { o.SetKind(1); o.SetReal(1, 15.0); o.SetReal(2, 35.0); }, L"A2 B1"},
        {"nearest B2 first", [&](SettingC& o) {
             // Seen from B2 at 6, 8 the distances are 0 for B2 itself, 5 for A2, 10 for A1 and 40
             // for B1, which gives the expected order.
             o.SetKind(1);
             o.SetInt(1, 2);
             o.SetReference(m_oDb.FindPoint(StringC(L"B2")).GetId(), StringC(L"B2"));
         }, L"B2 A2 A1 B1"},
        {"within 5 m of A1", [&](SettingC& o) { o.SetKind(9); o.SetReal(3, 5.0); o.SetReference(ulA1, StringC(L"A1")); },
         L"A1 A2"},
        // Without its reference point a radius lets nothing through.
        {"radius without reference", [](SettingC& o) { o.SetKind(9); o.SetReal(3, 5.0); }, L""},
    };
    for (const CaseS& oCase : aCases)
    {
        // A new setting for each case keeps criteria from carrying over into the next.
        SettingC oSetting;
        oCase.fnSet(oSetting);
        EXPECT_EQ(oCase.pszExpected, Passed(oSetting)) << oCase.pszName;
    }
}

TEST_F(PointFilterTest, ThePageWritesTheSettingOnF1AndLeavesItOnEsc)
{
    // The same entries are made in both passes and only the last key differs: ESC in the first, F1
    // in the second.
    for (const bool bContinue : {false, true})
    {
        // The application of the pass before is deleted, so the keys reach the new page.
        GUI::AppManagerC::Instance().DeleteApplications();
        SettingC oSetting;
        auto* poApplication = new GUI::ApplicationC();
        auto* poFilter = new ABL::DMFilterControllerC(&m_oDb, oSetting);
        ASSERT_TRUE(poApplication->AddController(1, poFilter, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 99001);
        GUI::AppManagerC::Instance().DispatchEvents();
        // The dialog is asked for after the application has started and its events have run.
        auto* poDialog = dynamic_cast<ABL::DMFilterDialogC*>(poFilter->GetDialog(ABL::DMFilterControllerC::DLG_Filter));
        ASSERT_NE(nullptr, poDialog);
        // Events are dispatched right after the key, so the next statement already sees its
        // effect.
        const auto Press = [](const GUI::KeyC& oKey) {
            GUI::AppManagerC::Instance().PressKey(oKey);
            GUI::AppManagerC::Instance().DispatchEvents();
        };
        Press(GUI::KeyC::Select(9));
        ASSERT_TRUE(poDialog->SetFocus(ABL::DMFilterDialogC::CTRL_Reference));
        Press(GUI::KeyC::Text(StringC(L"B1")));
        ASSERT_TRUE(poDialog->SetFocus(ABL::DMFilterDialogC::CTRL_Class));
        Press(GUI::KeyC::Text(StringC(L"0")));
        Press(bContinue ? GUI::KeyC::Function(0) : GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
        // After ESC the kind is still 0 although 9 was selected on the page, so entries stay in
        // the page until F1. The reference typed as B1 arrives as that point's unique id.
        EXPECT_EQ(bContinue ? 9 : 0, oSetting.GetKind());
        EXPECT_EQ(bContinue ? m_oDb.FindPoint(StringC(L"B1")).GetId() : 0u, oSetting.GetRefUniqueId());
        // Class 0 is kept as 1: 0 stands for any class.
        EXPECT_EQ(bContinue ? 1 : 0, oSetting.GetInt(3));
    }
}
} // namespace
