// The framework's point entry: a point stored with the id its id model offers, the next
// free id offered after it, a taken id refused with message 65, a point without id or
// place or beyond the range the point import takes refused on the information line, and a
// store the job refuses.
#include "ABL/DMPointNewControllerC.h"
#include "ABL/DMPointNewModelC.h"
#include "ABL/PointIdModelC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbUndefined.h"
#include "ODM/JobInfoC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <unistd.h>
#include <vector>

namespace
{
using Entry = ABL::DMPointNewControllerC;

// Every test starts with an open job that already holds point A2, an id model offering A1, and a
// running application whose controller is the entry under test. Message boxes are answered by a
// handler that notes their text, so a test drives the entry by typing into its lines and pressing
// F1, then compares the job, the noted boxes and the exit code.
class DMPointNewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side out of one another's folder;
        // whatever an earlier process with the same id left there is removed first.
        m_oDir = std::filesystem::temp_directory_path() / ("abl-pointnew-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        // The data root is set before the connection opens and the job is made, so that the job is
        // created below the temporary folder.
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"New"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"New"));
        // A2 serves both tests: it is the id skipped when the next free one after A1 is sought,
        // and the id refused as taken.
        ODM::DbPointS oTaken;
        oTaken.m_strId = L"A2";
        m_oJob.StorePoint(oTaken);
        // The handler captures this fixture, so it must not outlive it; TearDown takes it away
        // again.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back(oBox.GetText().ToUtf8());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(5));
        });
        // The entry's model gets this same object, so a test reads through m_poIdModel which id
        // the entry offers next.
        m_poIdModel = new ABL::PointIdModelC();
        m_oIdHolder.SetModel(m_poIdModel);
        m_poIdModel->SetPointId(StringC(L"A1"));
        auto* poModel = new ABL::DMPointNewModelC();
        poModel->SetDatabase(&m_oJob);
        poModel->SetPointIdModel(m_poIdModel);
        m_poEntry = new Entry();
        m_poEntry->SetModel(poModel);
        // The application writes the exit code through a reference into the fixture, so the code
        // can be read whatever has become of the application by then.
        m_poApplication = new ClosingApplicationC(m_lClosedWith);
        m_poApplication->AddController(1, m_poEntry, true);
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 4711);
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        // The applications go before the job is closed, because the entry's model holds a pointer
        // to m_oJob.
        GUI::AppManagerC::Instance().DeleteApplications();
        // Faults are armed through a static call, so one left standing would reach into the next
        // test of the process.
        ODM::DbFaultC::Clear();
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    class ClosingApplicationC : public GUI::ApplicationC
    {
    public:
        explicit ClosingApplicationC(long& lClosedWith) : m_lClosedWith(lClosedWith) {}
        // The controller's id is ignored, since the application has one controller. A value of 0
        // in m_lClosedWith stands for an entry still open.
        void OnActiveControllerClosed(long, long lExitCode) override { m_lClosedWith = lExitCode; }

    private:
        long& m_lClosedWith;
    };
    // The text takes the same way as a user's input, and a line that rejects it fails the test.
    // ASSERT_TRUE leaves this helper alone, so the calling test goes on.
    void Type(long lLine, const wchar_t* pszText) const { ASSERT_TRUE(m_poEntry->Line(lLine)->OnTextEntered(StringC(pszText))); }
    // Function keys count from 0, so 0 is F1. The events are dispatched afterwards so that
    // whatever the key has posted is done before the test looks at the result.
    void PressF1() const
    {
        m_poEntry->DispatchFunctionKey(0);
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    GUI::ModelHandlerC m_oIdHolder;
    ABL::PointIdModelC* m_poIdModel = nullptr;
    Entry* m_poEntry = nullptr;
    ClosingApplicationC* m_poApplication = nullptr;
    long m_lClosedWith = 0;
    std::vector<std::string> m_vecBoxes;
};

TEST_F(DMPointNewTest, APointIsStoredWithTheOfferedIdAndTheNextFreeIdIsOfferedAfter)
{
    EXPECT_EQ(L"A1", m_poEntry->Line(Entry::LINE_Id)->GetStringInputCtrl()->GetString().Std());
    EXPECT_EQ(2, m_poEntry->GetTabbedDialog()->GetPageCount()) << "the point and the code";
    Type(Entry::LINE_East, L"100");
    Type(Entry::LINE_North, L"200");
    Type(Entry::LINE_Code, L"TREE");
    PressF1();
    // The height line was left alone, so the point is complete with an id, an east and a north.
    EXPECT_EQ(GUI::EC_KEY_CONT, m_lClosedWith);
    EXPECT_EQ(L"A1", m_poEntry->GetStoringPointId().Std());
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_oJob.LoadPoint(m_oJob.FindPoint(StringC(L"A1")), oPoint));
    EXPECT_DOUBLE_EQ(100.0, oPoint.m_dEast);
    EXPECT_DOUBLE_EQ(200.0, oPoint.m_dNorth);
    EXPECT_TRUE(ODM::IsUndefined(oPoint.m_dHeight)) << "no height typed";
    // Without a height the point counts as two-dimensional.
    EXPECT_EQ(2, oPoint.m_nDimension);
    EXPECT_EQ(L"TREE", oPoint.m_strCode.Std());
    // A1 has just been stored and A2 is there from SetUp, so the search for a free id goes A1, A2,
    // A3 and stops at the third.
    EXPECT_EQ(L"A3", m_poIdModel->GetPointId().Std()) << "A2 is taken";
}

TEST_F(DMPointNewTest, WhatCannotBeStoredIsRefusedAndTheEntryStays)
{
    // A pszRange that is set is the literal text expected on the information line; otherwise
    // ulInfo is the number of that text, with 0 for an empty line. bBox expects message 65 in a
    // box instead. The limits are tried closely: 100001 is one metre above the height limit, and
    // -100000000.001 is a millimetre outside the one for eastings, on the negative side.
    const struct
    {
        const char* pszName;
        const wchar_t* pszId;
        const wchar_t* pszEast;
        unsigned long ulInfo;
        bool bBox;
        const wchar_t* pszHeight = L"";
        const char* pszRange = nullptr;
    } aoCases[] = {
        {"no id", L"", L"1", 10093, false},
        {"no place", L"B1", L"", 10094, false},
        {"a taken id", L"A2", L"1", 0, true},
        // Refused as the point import refuses them.
        {"a height beyond 10^5", L"B1", L"1", 0, false, L"100001", "the height must lie within 100000 m of zero"},
        {"an easting of 10^12", L"B1", L"1000000000000", 0, false, L"", "the easting and the northing must lie within 100000000 m of zero"},
        {"an easting just beyond 10^8", L"B1", L"-100000000.001", 0, false, L"", "the easting and the northing must lie within 100000000 m of zero"},
        // An id follows the rule of every name typed.
        {"an id with ESC", L"P\x1b", L"1", 0, false, L"", "A point id may not contain control characters."},
        {"an id that is a path", L"../x", L"1", 0, false, L"", "A point id may not contain \"..\"."},
        {"an id of a separator", L"a\\b", L"1", 0, false, L"", "A point id may not contain \\."},
    };
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_vecBoxes.clear();
        // Boxes and information line carry over from one case to the next, so both are emptied
        // before the fields are filled.
        GUI::ClearInfoMessage();
        // The id is put straight into the input control, past OnTextEntered, so that the refusal
        // looked for is the one F1 brings.
        m_poEntry->Line(Entry::LINE_Id)->GetStringInputCtrl()->SetString(StringC(oCase.pszId));
        // Type demands that the line accepts its text, so an empty field is made with SetEmpty.
        // One entry serves all cases, hence each field is set anew or emptied.
        if (*oCase.pszEast == 0)
            m_poEntry->Line(Entry::LINE_East)->GetDistanceInputCtrl()->SetEmpty();
        else
            Type(Entry::LINE_East, oCase.pszEast);
        Type(Entry::LINE_North, L"2");
        if (*oCase.pszHeight == 0)
            m_poEntry->Line(Entry::LINE_Height)->GetDistanceInputCtrl()->SetEmpty();
        else
            Type(Entry::LINE_Height, oCase.pszHeight);
        // An unchanged count shows that nothing was added, which for A2 could not be told by
        // looking up the id.
        const unsigned long ulPoints = m_oJob.GetPointCount();
        PressF1();
        EXPECT_EQ(0, m_lClosedWith);
        EXPECT_EQ(ulPoints, m_oJob.GetPointCount());
        const std::string strInfo = oCase.ulInfo == 0 ? std::string() : StringC(0, oCase.ulInfo).ToUtf8();
        EXPECT_EQ(oCase.pszRange != nullptr ? std::string(oCase.pszRange) : strInfo, GUI::GetInfoMessage().ToUtf8());
        // Message 65 names the id.
        EXPECT_EQ(oCase.bBox ? std::vector<std::string>{StringC::InsertArguments(StringC(0, 65), {StringC(L"A2")}).ToUtf8()}
                             : std::vector<std::string>{},
                  m_vecBoxes);
    }
    // A store the job refuses is shown, and nothing stays.
    m_poEntry->Line(Entry::LINE_Id)->GetStringInputCtrl()->SetString(StringC(L"C1"));
    // North still holds 2 and the height is empty from the last case, so C1 lacks nothing and
    // would be stored but for the fault.
    Type(Entry::LINE_East, L"1");
    m_vecBoxes.clear();
    // The fault is armed after the typing, so it meets the commit that F1 sets off.
    ODM::DbFaultC::FailAt("Commit");
    PressF1();
    EXPECT_EQ(0, m_lClosedWith);
    EXPECT_TRUE(m_oJob.FindPoint(StringC(L"C1")).IsNull());
    EXPECT_EQ(1u, m_vecBoxes.size());
    // The id model moves on after a successful store; neither the refused cases nor the failed
    // commit may use up A1.
    EXPECT_EQ(L"A1", m_poIdModel->GetPointId().Std()) << "no id used up";
}
} // namespace
