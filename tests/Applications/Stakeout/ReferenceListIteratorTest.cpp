// The list of a job's reference lines or arcs: counts, searches, deletion and the name
// text that all such lists share.
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "STO_ManageReferenceListIterator.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
using STO::ManageReferenceListIteratorC;

// Runs the list iterator against a job database in a temporary folder. Each test stores features
// through Add, builds an iterator on the same database, with false for lines and true for arcs,
// and compares its answers with what was stored. SetUp installs a modal answer that presses ENTER
// on a message box and records its number, so a test can get past an error and still check that it
// was shown. The modal answer and the armed fault are process-wide, so TearDown resets both.
class ReferenceListIteratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/storeflist-XXXXXX";
        // mkdtemp writes the final name over the six X, so the template has to be a writable
        // array; the string copies the result before the array goes out of scope.
        m_strRoot = mkdtemp(szTemplate);
        // The root is set before the job is opened, so that the job is created in the folder
        // TearDown removes.
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Refs"), ODM::DbDatabaseC::OM_OpenOrCreate);
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
    }
    void TearDown() override
    {
        // The handler captured this fixture by pointer, so it has to go before the fixture does.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        // A fault armed with FailAt would otherwise reach into the next test.
        ODM::DbFaultC::Clear();
        m_poDb.reset();
        std::filesystem::remove_all(m_strRoot);
    }
    // A reference as the entry dialogs store it: a feature of its type with its record.
    ODM::DbObjectC Add(const wchar_t* pszName, long lType)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        oFeature.SetType(lType);
        oFeature.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{0.0, 0.0, 1.0}, {10.0, 0.0, 2.0}});
        // The feature goes in first, because the record is attached to the object that the insert
        // returns.
        const ODM::DbObjectC oRef = m_poDb->InsertFeature(oFeature);
        // An arc gets its method in the lines record too, which is enough here: only a line's
        // record is read back.
        STO::ACS::ManageReferenceLinesAccessorC oRecord(m_poDb.get());
        oRecord.Attach(oRef);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        oRecord.SetMethodLines(STO::ACS::ManageReferenceLinesAccessorC::RLM_TwoPoints);
        oTransaction.Commit();
        return oRef;
    }

    std::string m_strRoot;
    // Declared before the database, which is given its address: members are destroyed in reverse
    // order, so the connection goes last.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
    std::vector<long> m_vlBoxes;
};

// An empty job and a job with only the other kind list nothing.
TEST_F(ReferenceListIteratorTest, AJobWithoutReferencesOfTheKindListsNothing)
{
    // The first pass sees an empty job, the second one that holds ARC1. The arc stays in the job
    // for the checks after the loop.
    for (const bool bOtherKind : {false, true})
    {
        SCOPED_TRACE(bOtherKind ? "only arcs" : "empty job");
        if (bOtherKind)
            Add(L"ARC1", ManageReferenceListIteratorC::FT_ReferenceArc);
        ManageReferenceListIteratorC oLines(false, m_poDb.get());
        // An empty list still has an extent; only the list without a database answers false here.
        EXPECT_TRUE(oLines.HasExtent());
        EXPECT_EQ(0u, oLines.GetItemCount());
        EXPECT_TRUE(oLines.IsEmpty());
        EXPECT_EQ(StringC(), oLines.GetElementStr());
        ODM::DbFeatureRefC oRef;
        EXPECT_TRUE(oLines.GetCurrentRef(oRef).IsNull());
        EXPECT_EQ(nullptr, oLines.GetCurrentFeature());
        EXPECT_FALSE(oLines.Delete());
    }
    ManageReferenceListIteratorC oArcs(true, m_poDb.get());
    EXPECT_EQ(1u, oArcs.GetItemCount());
    EXPECT_EQ(StringC(L"ARC1"), oArcs.GetElementStr());
}

// Each step of the list says so in the log at the debug level, and only there.
TEST_F(ReferenceListIteratorTest, EachStepOfTheListWritesItsTraceLineAtTheDebugLevel)
{
    std::vector<std::string> vstrLines;
    UTL::SetReportSink([&vstrLines](const std::string& strLine) { vstrLines.push_back(strLine); });
    for (const UTL::LogLevelE eLevel : {UTL::LOG_Info, UTL::LOG_Debug})
    {
        SCOPED_TRACE(eLevel);
        vstrLines.clear();
        // Each pass ends by deleting its R10, so the reference is added anew to give every step
        // something to work on.
        Add(L"R10", ManageReferenceListIteratorC::FT_ReferenceLine);
        UTL::SetLogLevel(eLevel);
        ManageReferenceListIteratorC oLines(false, m_poDb.get());
        oLines.Search(StringC(L"R10"), false);
        oLines.GetElementStr();
        oLines.GetItemCount();
        oLines.SetupIterator();
        oLines.Delete();
        // Refresh is not called by name above, so its line has to come from within one of the
        // other calls.
        for (const char* pszStep : {"Refresh()", "Search()", "GetElementStr()", "GetItemCount()", "SetupIterator()", "Delete"})
        {
            const std::string strTraced = std::string("ManageReferenceListIteratorC::") + pszStep + "\n";
            // The newline is cut off again and the rest is sought anywhere in a line, so prefixes
            // and arguments do not matter. Neither do the order and the number of the lines.
            const bool bTraced = std::any_of(vstrLines.begin(), vstrLines.end(), [&strTraced](const std::string& strLine) {
                return strLine.find(strTraced.substr(0, strTraced.size() - 1)) != std::string::npos;
            });
            EXPECT_EQ(eLevel == UTL::LOG_Debug, bTraced) << pszStep;
        }
    }
    // Level and sink outlive the test, and the sink holds a reference to the local vector, so both
    // are put back here.
    UTL::SetLogLevel(UTL::LOG_Info);
    UTL::SetReportSink(nullptr);
}

TEST_F(ReferenceListIteratorTest, ASearchFindsTheExactNameOrWithPartTheFirstAfterItAndElseStays)
{
    // Stored out of order, so that a list in order of insertion would start with R20 and fail the
    // check on R10.
    Add(L"R20", ManageReferenceListIteratorC::FT_ReferenceLine);
    Add(L"R10", ManageReferenceListIteratorC::FT_ReferenceLine);
    Add(L"R15", ManageReferenceListIteratorC::FT_ReferenceArc);
    Add(L"R30", ManageReferenceListIteratorC::FT_ReferenceLine);
    ManageReferenceListIteratorC oLines(false, m_poDb.get());
    EXPECT_EQ(3u, oLines.GetItemCount());
    EXPECT_EQ(StringC(L"R10"), oLines.GetElementStr()) << "by name";
    struct CaseS
    {
        const wchar_t* pszName;
        bool bPartial;
        bool bFound;
        const wchar_t* pszCurrent;
    };
    // The cases build on each other, since a failed search leaves the position of the one before.
    // R2 in full is missing, so R30 stays; as a part it leads to R20. R15 is an arc and not
    // listed, so the search goes on to R20. Nothing follows R4, so R20 stays. R10 as a part finds
    // R10 itself: an equal name counts.
    for (const CaseS& oCase : {CaseS{L"R30", false, true, L"R30"}, CaseS{L"R2", false, false, L"R30"},
                               CaseS{L"R2", true, true, L"R20"}, CaseS{L"R15", true, true, L"R20"},
                               CaseS{L"R4", true, false, L"R20"}, CaseS{L"R10", true, true, L"R10"}})
    {
        SCOPED_TRACE(::testing::Message() << StringC(oCase.pszName).ToUtf8() << (oCase.bPartial ? " partial" : ""));
        EXPECT_EQ(oCase.bFound, oLines.Search(StringC(oCase.pszName), oCase.bPartial));
        EXPECT_EQ(StringC(oCase.pszCurrent), oLines.GetElementStr());
    }
}

TEST_F(ReferenceListIteratorTest, DeletingTheLastReferenceEmptiesTheListAndTakesItsRecord)
{
    const ODM::DbObjectC oFirst = Add(L"A", ManageReferenceListIteratorC::FT_ReferenceLine);
    const ODM::DbObjectC oLast = Add(L"B", ManageReferenceListIteratorC::FT_ReferenceLine);
    ManageReferenceListIteratorC oLines(false, m_poDb.get());
    // B is current now, so the delete takes the end of the list and the position has to fall back
    // to A.
    oLines.GoToEnd(true);
    EXPECT_TRUE(oLines.Delete());
    EXPECT_EQ(1u, oLines.GetItemCount());
    EXPECT_EQ(StringC(L"A"), oLines.GetElementStr()) << "the new last";
    EXPECT_TRUE(oLines.Delete());
    EXPECT_TRUE(oLines.IsEmpty());
    ODM::DbFeatureC oGone;
    EXPECT_FALSE(m_poDb->LoadFeature(oFirst, oGone));
    EXPECT_FALSE(m_poDb->LoadFeature(oLast, oGone));
    // Add stored the two-point method for A, so a 0 read through the old object shows that the
    // record is gone.
    STO::ACS::ManageReferenceLinesAccessorC oRecord(m_poDb.get());
    oRecord.Attach(oFirst);
    EXPECT_EQ(0, oRecord.GetMethodLines()) << "the record went with the feature";
}

TEST_F(ReferenceListIteratorTest, TwoListsShareTheNameText)
{
    Add(L"LINE", ManageReferenceListIteratorC::FT_ReferenceLine);
    Add(L"ARC", ManageReferenceListIteratorC::FT_ReferenceArc);
    ManageReferenceListIteratorC oLines(false, m_poDb.get());
    ManageReferenceListIteratorC oArcs(true, m_poDb.get());
    // Bound as a reference on purpose, since a copy would keep LINE. A caller that needs the text
    // after asking another list has to copy it.
    const StringC& strLine = oLines.GetElementStr();
    EXPECT_EQ(StringC(L"LINE"), strLine);
    // Called only for its effect on the shared text.
    oArcs.GetElementStr();
    EXPECT_EQ(StringC(L"ARC"), strLine);
}

// Without a database the list is empty and says so; the count of all features is read
// from a job handed later.
TEST_F(ReferenceListIteratorTest, AListWithoutDatabaseStaysEmptyUntilItGetsOne)
{
    Add(L"LINE", ManageReferenceListIteratorC::FT_ReferenceLine);
    Add(L"ARC", ManageReferenceListIteratorC::FT_ReferenceArc);
    // Cleared first, so that the one report counted below is the constructor's.
    UTL::ClearAssertionReports();
    ManageReferenceListIteratorC oLines(false, nullptr);
    ASSERT_EQ(1u, UTL::GetAssertionReports().size());
    EXPECT_EQ("0 != poDatabase", UTL::GetAssertionReports()[0].strExpression);
    EXPECT_FALSE(oLines.HasExtent());
    EXPECT_EQ(0u, oLines.GetItemCount());
    EXPECT_EQ(0u, oLines.GetAllFeatureCount());
    EXPECT_FALSE(oLines.Search(StringC(L"LINE"), false));
    oLines.SetDatabase(m_poDb.get());
    // The job holds a line and an arc, yet the count is 1: the arc does not count for a list of
    // lines.
    EXPECT_EQ(1u, oLines.GetAllFeatureCount());
    // Handing over the database is enough; the test asks for no refresh before it reads the name.
    EXPECT_EQ(StringC(L"LINE"), oLines.GetElementStr());
}

TEST_F(ReferenceListIteratorTest, AJobDatabaseErrorIsShownAndTheOperationAnswersNeutrally)
{
    Add(L"LINE", ManageReferenceListIteratorC::FT_ReferenceLine);
    ManageReferenceListIteratorC oLines(false, m_poDb.get());
    // Makes the named database operation fail, so that the error path runs on an otherwise sound
    // job.
    ODM::DbFaultC::FailAt("DeleteFeature");
    EXPECT_FALSE(oLines.Delete());
    EXPECT_EQ(std::vector<long>{9997}, m_vlBoxes);
    EXPECT_EQ(1u, oLines.GetItemCount()) << "still there";
    ODM::DbFaultC::FailAt("LoadFeature");
    EXPECT_EQ(nullptr, oLines.GetCurrentFeature());
    // One box from the failed delete and one from the failed load.
    EXPECT_EQ(2u, m_vlBoxes.size());
}
} // namespace
