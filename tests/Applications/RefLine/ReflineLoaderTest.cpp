// The reference line as a stringline: job lines as the toolkit, the key-in and other
// programs store them (straights, arcs, multipoint curves with none, one and several
// vertices), the multipoint curves made straights, and the lines the loader cannot give.
#include "REF_ReflineLoader.h"

#include "ABL/AppSystemInfoC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/MultipointCurveC.h"
#include "GMP/Polyline2DC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
using REF::ReflineLoaderC;
using Corners = std::vector<std::pair<double, double>>;

// Gives each test a job of its own in a new temporary folder, with helpers to store a shape, load
// it back and list its elements. The data folder is set before the job is opened, so the job is
// created there.
class ReflineLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name into this buffer, so it must be a writable array and not a
        // pointer to a literal.
        char szTemplate[] = "/tmp/refline-loader-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oRoot.string()));
        m_oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Lines"), ODM::DbDatabaseC::OM_OpenOrCreate);
        // Cleared last, so reports raised while opening the job do not count in the tests.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The job is closed before its folder is removed from the disk.
        m_poJob.reset();
        std::filesystem::remove_all(m_oRoot);
        UTL::ClearAssertionReports();
    }
    // Stores the shape as a named line feature and commits before returning the id, which the
    // tests then pass to Load.
    unsigned long Store(const wchar_t* pszName, const GMP::Polyline2DC& oShape)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetShape(oShape);
        oFeature.SetName(StringC(pszName));
        oFeature.SetType(4);
        oFeature.SetLineType(1);
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC oStored = m_poJob->InsertFeature(oFeature);
        oTransaction.Commit();
        return oStored.GetId();
    }
    static GMP::Point3DC P(double dX, double dY) { return GMP::Point3DC(dX, dY, 0.0); }
    // A failed ASSERT leaves only this helper, not the calling test, which would go on with an
    // incomplete shape.
    static void Add(GMP::Polyline2DC& oShape, const GMP::SegmentC& oSegment) { ASSERT_EQ(0, oShape.AddSegment(oSegment)); }
    static GMP::LineC Straight(double dX, double dY, double dToX, double dToY)
    {
        return GMP::LineC(P(dX, dY), P(dToX, dToY));
    }
    // A multipoint curve from the start through the vertices to the end.
    static GMP::MultipointCurveC Multipoint(const Corners& vecPoints)
    {
        GMP::MultipointCurveC oCurve;
        oCurve.SetFromPoint(P(vecPoints.front().first, vecPoints.front().second));
        // Only the points between the first and the last are added as vertices, since the ends are
        // set separately; with two points the loop does not run. EXPECT is used because ASSERT
        // cannot stand in a function that returns a value.
        for (size_t n = 1; n + 1 < vecPoints.size(); ++n)
        {
            EXPECT_EQ(0, oCurve.AddPoint(P(vecPoints[n].first, vecPoints[n].second)));
        }
        oCurve.SetToPoint(P(vecPoints.back().first, vecPoints.back().second));
        return oCurve;
    }
    // The pointer starts empty and stays so when the loader finds no line, which is how the tests
    // recognise a failed load.
    GMP::RefCountPtrC<KRT::StringlineC> Load(unsigned long ulId)
    {
        GMP::RefCountPtrC<KRT::StringlineC> spLine;
        ReflineLoaderC oLoader;
        oLoader.LoadRefLine(spLine, m_poJob.get(), ulId);
        return spLine;
    }
    // Each element's kind and ends.
    static std::vector<std::tuple<int, double, double, double, double>> Elements(const KRT::StringlineC& oLine)
    {
        std::vector<std::tuple<int, double, double, double, double>> vecElements;
        for (size_t n = 0; n < oLine.GetHorizontalCount(); ++n)
        {
            const GMP::SegmentC* poElement = oLine.GetHorizontalElement(n);
            vecElements.emplace_back(poElement->GetGeometryType(), poElement->GetFromPoint().GetX(),
                                     poElement->GetFromPoint().GetY(), poElement->GetToPoint().GetX(),
                                     poElement->GetToPoint().GetY());
        }
        return vecElements;
    }

    // The connection is declared before the job that points to it, so it is destroyed after the
    // job.
    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
};

constexpr int LINE = GMP::GeometryBaseC::GT_LineSegment;
constexpr int ARC = GMP::GeometryBaseC::GT_CircularArcSegment;

using Element = std::tuple<int, double, double, double, double>;

// Stores each shape and loads it back: name, id, elements and length must survive, and no report
// may appear. Kinds and coordinates are compared exactly, only the length with a tolerance.
TEST_F(ReflineLoaderTest, JobLinesComeWithTheirOwnElements)
{
    GMP::Polyline2DC oStraights;
    Add(oStraights, Straight(0, 0, 0, 10));
    Add(oStraights, Straight(0, 10, 20, 10));
    GMP::Polyline2DC oWithArc;
    Add(oWithArc, Straight(-10, 0, 0, 0));
    GMP::CircularArcC oArc;
    // The ends are 20 apart with a radius of 10, so the arc is a half circle of length 10 times
    // pi; with the straight of 10 before it, that is the length expected in the table.
    ASSERT_EQ(0, oArc.Create(P(0, 0), P(20, 0), 10.0, true));
    Add(oWithArc, oArc);
    const struct
    {
        const wchar_t* pszName;
        const GMP::Polyline2DC& oShape;
        std::vector<Element> vecElements;
        double dLength;
    } aRows[] = {
        {L"Straights", oStraights, {{LINE, 0, 0, 0, 10}, {LINE, 0, 10, 20, 10}}, 30.0},
        {L"Arc", oWithArc, {{LINE, -10, 0, 0, 0}, {ARC, 0, 0, 20, 0}}, 10.0 + 10.0 * std::numbers::pi},
    };
    for (const auto& oRow : aRows)
    {
        SCOPED_TRACE(StringC(oRow.pszName).ToUtf8());
        const unsigned long ulId = Store(oRow.pszName, oRow.oShape);
        const GMP::RefCountPtrC<KRT::StringlineC> spLine = Load(ulId);
        ASSERT_TRUE(spLine);
        EXPECT_EQ(StringC(oRow.pszName).ToUtf8(), spLine->GetStringlineName());
        EXPECT_EQ(ulId, spLine->GetUniqueId());
        EXPECT_EQ(oRow.vecElements, Elements(*spLine));
        EXPECT_NEAR(oRow.dLength, spLine->GetLength(), 1e-9);
        EXPECT_FALSE(ReflineLoaderC::HasMultipointCurve(spLine.Get()));
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A curve with n vertices becomes n + 1 straights through its points in order, so two vertices
// give three straights. The curves are put into a stringline directly, without a job, because only
// the splitting is under test.
TEST_F(ReflineLoaderTest, MultipointCurvesBecomeStraightsFromVertexToVertex)
{
    // The first vertex repeats the start point; taken literally it would give a straight of no
    // length from 0, 0 to 0, 0.
    GMP::MultipointCurveC oRepeated;
    oRepeated.SetFromPoint(P(0, 0));
    ASSERT_EQ(0, oRepeated.AddPoint(P(0, 0)));
    ASSERT_EQ(0, oRepeated.AddPoint(P(10, 0)));
    oRepeated.SetToPoint(P(10, 10));
    const struct
    {
        const char* pszCase;
        std::vector<GMP::MultipointCurveC> vecCurves;
        std::vector<Element> vecElements;
    } aRows[] = {
        {"no vertex", {Multipoint({{0, 0}, {30, 40}})}, {{LINE, 0, 0, 30, 40}}},
        {"one vertex", {Multipoint({{0, 0}, {10, 0}, {10, 10}})}, {{LINE, 0, 0, 10, 0}, {LINE, 10, 0, 10, 10}}},
        {"vertices",
         {Multipoint({{0, 0}, {10, 0}, {10, 10}, {20, 10}})},
         {{LINE, 0, 0, 10, 0}, {LINE, 10, 0, 10, 10}, {LINE, 10, 10, 20, 10}}},
        // A vertex repeating the start point makes no straight of its own.
        {"vertex at the start", {oRepeated}, {{LINE, 0, 0, 10, 0}, {LINE, 10, 0, 10, 10}}},
    };
    for (const auto& oRow : aRows)
    {
        SCOPED_TRACE(oRow.pszCase);
        KRT::StringlineC oLine;
        oLine.SetStringlineName("Curved");
        oLine.SetUniqueId(7);
        // Each line begins with an ordinary straight, to show that elements which are not
        // multipoint curves are kept, and kept in their place.
        ASSERT_TRUE(oLine.AddHorizontalElement(Straight(-5, 0, 0, 0)));
        for (const GMP::MultipointCurveC& oCurve : oRow.vecCurves)
        {
            ASSERT_TRUE(oLine.AddHorizontalElement(oCurve));
        }
        ASSERT_TRUE(ReflineLoaderC::HasMultipointCurve(&oLine));
        const GMP::RefCountPtrC<KRT::StringlineC> spSplit = ReflineLoaderC::SplitMultipointCurves(oLine);
        // The leading straight comes first, followed by the straights that the row expects from
        // its curve.
        std::vector<Element> vecExpected{{LINE, -5, 0, 0, 0}};
        vecExpected.insert(vecExpected.end(), oRow.vecElements.begin(), oRow.vecElements.end());
        EXPECT_EQ(vecExpected, Elements(*spSplit));
        // The split must not change the length: in the case without a vertex both lines measure 5
        // + 50 = 55.
        EXPECT_NEAR(oLine.GetLength(), spSplit->GetLength(), 1e-9);
        // The split builds a separate stringline, so name and id have to be carried over to it.
        EXPECT_EQ("Curved", spSplit->GetStringlineName());
        EXPECT_EQ(7u, spSplit->GetUniqueId());
        EXPECT_FALSE(ReflineLoaderC::HasMultipointCurve(spSplit.Get()));
    }
    // No line at all counts as a line without multipoint curves.
    EXPECT_FALSE(ReflineLoaderC::HasMultipointCurve(nullptr));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Covers the ways to get no line: an id that is not in the job, a feature that is not a usable
// line, and a device the loader has no job folder for. The first two are ordinary answers and must
// not be reported.
TEST_F(ReflineLoaderTest, AMissingIdOrAnotherDeviceGivesNoLine)
{
    GMP::Polyline2DC oShape;
    Add(oShape, Straight(0, 0, 0, 10));
    const unsigned long ulId = Store(L"L1", oShape);
    // The job holds only the line just stored, so an id 100 higher does not exist in it.
    EXPECT_FALSE(Load(ulId + 100));
    // A feature of the job that is no line (a lone vertex) gives none either.
    ODM::DbFeatureC oLone;
    oLone.SetName(StringC(L"P"));
    oLone.SetGeometry(ODM::DbFeatureC::GK_Line, {{1.0, 2.0, ODM::DB_UNDEFINED_DOUBLE}});
    EXPECT_FALSE(Load(m_poJob->InsertFeature(oLone).GetId()));
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << "a line not there is no fault";

    StringC strFolder;
    EXPECT_TRUE(ReflineLoaderC::GetJobFolder(strFolder, m_poJob.get(), ABL::AppSystemInfoC::eLocalMemory));
    EXPECT_FALSE(strFolder.IsEmpty());
    // The string still holds the folder from the call above, so finding it empty shows that a
    // failed call clears it.
    EXPECT_FALSE(ReflineLoaderC::GetJobFolder(strFolder, m_poJob.get(), 4));
    EXPECT_TRUE(strFolder.IsEmpty());
    GMP::RefCountPtrC<KRT::StringlineC> spLine;
    ReflineLoaderC oLoader;
    // The id is the one of the stored line, so the device alone is the reason that no line comes
    // back.
    oLoader.LoadStringline(spLine, m_poJob.get(), 4, ulId);
    EXPECT_FALSE(spLine);
    EXPECT_FALSE(ReflineLoaderC::GetJobFolder(strFolder, nullptr, ABL::AppSystemInfoC::eLocalMemory));
}
} // namespace
