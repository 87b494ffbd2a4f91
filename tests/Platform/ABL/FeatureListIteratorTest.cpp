// The iterator over a job's features that lists of lines walk: rows in the job's order or
// newest first, a feature type filter, search by name and by unique key, the current
// feature and the line code the feature keeps in the job.
#include "ABL/FeatureListIteratorC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
// Three features differ in type, kind, code and time, so that each order, filter and search gives
// a result of its own. Their ids are kept for the searches by unique key.
class FeatureListIteratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() / ("abl-features-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Lines"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Lines"));
        // As a field program stores them: a coded kerb line, a point feature of one
        // vertex without code, and the newest, an edge line of type 4.
        m_ulKerb = Add(L"Kerb", 0, ODM::DbFeatureC::GK_Polyline, {{0, 0}, {10, 0}}, L"KB", 100.0);
        m_ulPost = Add(L"Post", 0, ODM::DbFeatureC::GK_None, {{5, 5}}, L"", 300.0);
        m_ulEdge = Add(L"Edge", 4, ODM::DbFeatureC::GK_Line, {{0, 3}, {10, 3}}, L"ED", 200.0);
    }
    void TearDown() override
    {
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // Stores one feature and returns the number the job gives it. The vertices get an undefined
    // height, since the coordinates are pairs.
    unsigned long Add(const wchar_t* pszName, long lType, short nKind, std::vector<std::pair<double, double>> vecCoords,
                      const wchar_t* pszCode, double dModified)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        oFeature.SetType(lType);
        std::vector<ODM::DbVertexS> vecVertices;
        for (const auto& oCoord : vecCoords)
            vecVertices.push_back({oCoord.first, oCoord.second, ODM::DB_UNDEFINED_DOUBLE});
        oFeature.SetGeometry(nKind, vecVertices);
        oFeature.SetModificationTime(dModified);
        // An empty text leaves SetCode uncalled, so the feature goes into the job without any
        // code.
        if (*pszCode != L'\0')
            oFeature.SetCode(StringC(pszCode));
        return m_oJob.InsertFeature(oFeature).GetId();
    }
    // Collects the names from first row to last and leaves the iterator on the last one.
    static std::vector<std::string> Names(ABL::FeatureListIteratorC& oIterator)
    {
        std::vector<std::string> vNames;
        // The loop below reads a row before it asks for the next, so an empty list has to be
        // turned away first.
        if (oIterator.IsEmpty())
            return vNames;
        // With false the iterator goes to the beginning of the list, not its end.
        oIterator.GoToEnd(false);
        do
            vNames.push_back(oIterator.GetCurrentText().ToUtf8());
        while (oIterator.Next());
        return vNames;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    unsigned long m_ulKerb = 0;
    unsigned long m_ulPost = 0;
    unsigned long m_ulEdge = 0;
};

TEST_F(FeatureListIteratorTest, RowsByOrderAndTypeWithTheStartIndex)
{
    // A type of 0 means no filter: Edge, of type 4, is listed along with the two of type 0.
    ABL::FeatureListIteratorC oAll(0, &m_oJob, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"Kerb", "Post", "Edge"}), Names(oAll));
    ABL::FeatureListIteratorC oNewest(0, &m_oJob, ODM::DbDatabaseC::SORT_NewestFirst, 0);
    EXPECT_EQ((std::vector<std::string>{"Post", "Edge", "Kerb"}), Names(oNewest));
    ABL::FeatureListIteratorC oEdges(4, &m_oJob, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"Edge"}), Names(oEdges));
    // The start index counts from 0, so 1 stands on Post, the second row.
    ABL::FeatureListIteratorC oSecond(0, &m_oJob, 0, 1);
    EXPECT_EQ(StringC(L"Post"), oSecond.GetCurrentText());
    EXPECT_FALSE(oSecond.IsAtFirst());
    // An index beyond the three rows falls back to the first one, Kerb.
    ABL::FeatureListIteratorC oPastTheEnd(0, &m_oJob, 0, 7);
    EXPECT_EQ(StringC(L"Kerb"), oPastTheEnd.GetCurrentText());

    // Without a job the list is empty and has no feature.
    ABL::FeatureListIteratorC oNone(0, nullptr, 0, 0);
    EXPECT_TRUE(oNone.IsEmpty());
    EXPECT_TRUE(oNone.GetCurrentText().IsEmpty());
    ODM::DbFeatureRefC oFeature;
    // With no current row the reference is left null, which a caller can test before loading the
    // feature.
    oNone.GetCurrentFeature(oFeature);
    EXPECT_TRUE(oFeature.IsNull());
}

TEST_F(FeatureListIteratorTest, SearchesFindTheRowAndItsFeatureWithItsCode)
{
    ABL::FeatureListIteratorC oIterator(0, &m_oJob, 0, 0);
    // The unique key is the feature's number written as decimal text.
    ASSERT_TRUE(oIterator.SearchUnique(StringC::Format(L"%lu", m_ulEdge), false));
    EXPECT_EQ(StringC(L"Edge"), oIterator.GetCurrentText());
    ODM::DbFeatureRefC oRef;
    oIterator.GetCurrentFeature(oRef);
    ASSERT_FALSE(oRef.IsNull());
    EXPECT_EQ(m_ulEdge, oRef.GetObject().GetId());
    ODM::DbFeatureC oFeature;
    // The iterator hands out a reference, not the feature; its code is read by loading the feature
    // from the job.
    ASSERT_TRUE(m_oJob.LoadFeature(oRef.GetObject(), oFeature));
    EXPECT_EQ(StringC(L"ED"), oFeature.GetCode());

    // A search that finds nothing returns false and keeps the current row, here still Edge.
    EXPECT_FALSE(oIterator.SearchUnique(StringC(L"999"), false));
    EXPECT_EQ(StringC(L"Edge"), oIterator.GetCurrentText());
    ASSERT_TRUE(oIterator.SearchName(StringC(L"Post"), false));
    oIterator.GetCurrentFeature(oRef);
    // The same oFeature held the code ED a moment ago, so the empty code also shows that loading
    // replaces what was in it.
    ASSERT_TRUE(m_oJob.LoadFeature(oRef.GetObject(), oFeature));
    EXPECT_TRUE(oFeature.GetCode().IsEmpty());
    EXPECT_FALSE(oIterator.SearchName(StringC(L"Lamp"), false));
    // The nearest name is the first that sorts after the text.
    ASSERT_TRUE(oIterator.SearchName(StringC(L"Lamp"), true));
    // Sorted by name, Lamp would stand between Kerb and Post, so the nearest name after it is
    // Post. The exact search for the same text fails.
    EXPECT_EQ(StringC(L"Post"), oIterator.GetCurrentText());

    // The clone is the caller's to delete, hence the unique_ptr. It starts on the row of the
    // original and then has a position of its own: its step to Edge leaves the original on Post.
    std::unique_ptr<GUI::ListIteratorC> poClone(oIterator.Clone());
    EXPECT_EQ(StringC(L"Post"), poClone->GetElementStr());
    EXPECT_TRUE(poClone->Next());
    EXPECT_EQ(StringC(L"Post"), oIterator.GetCurrentText());
}
} // namespace
