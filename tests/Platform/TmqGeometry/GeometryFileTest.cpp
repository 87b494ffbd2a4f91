/*
 * Exercises writing and reading files of typed records through `GeometryFileC`, and storing and
 * loading shapes in a `GeometryRecordC`. Writing goes through Create, AppendRecord and Close;
 * until Close the data has no file under its final name, and Discard drops it. Reading goes
 * through Open, which refuses damaged files, then ReadRecord by index and Load calls in the order
 * of the Store calls. The file tests share a fixture with a directory of its own per test, and the
 * last test works on records in memory alone.
 */
#include "GMP/Area2DC.h"
#include "GMP/GeometryFileC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Gives a test a fresh directory and a file object attached to zones.xnz in it; no file exists
// there until the test writes one.
class GeometryFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests running at the same time out of each
        // other's directories. The removal below clears what an earlier run with the same id may
        // have left.
        m_oDir = fs::temp_directory_path() / ("geomfile-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir);
        m_strPath = (m_oDir / "zones.xnz").string();
        m_oFile.Attach(m_strPath);
    }
    void TearDown() override
    {
        m_oFile.Attach("");
        fs::remove_all(m_oDir);
    }
    // Goes around GeometryFileC to put arbitrary bytes in place, replacing the old content. The
    // stream closes on return, so the bytes are written out before the caller opens the file.
    void WriteRawFile(const std::vector<unsigned char>& vecBytes)
    {
        std::ofstream oOut(m_strPath, std::ios::binary);
        oOut.write(reinterpret_cast<const char*>(vecBytes.data()), static_cast<std::streamsize>(vecBytes.size()));
    }
    std::vector<unsigned char> ReadRawFile()
    {
        // Binary mode and stream buffer iterators keep every byte, including those that formatted
        // reading would skip as white space.
        std::ifstream oIn(m_strPath, std::ios::binary);
        return {std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>()};
    }
    // Leaves a closed file with a type 2 record holding a small block and a type 3 record holding
    // a circle. The damage tests depend on the block record coming first.
    void WriteTwoRecords()
    {
        ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Create());
        GMP::GeometryRecordC oHeader(2);
        const char acBlock[] = "header";
        // sizeof counts the terminating zero, so the block is 7 bytes long.
        oHeader.StoreBlock(acBlock, sizeof acBlock);
        ASSERT_EQ(GMP::GMP_S_OK, m_oFile.AppendRecord(oHeader));
        GMP::GeometryRecordC oCircle(3);
        GMP::CircularArcC oArc;
        // Start and end are the same point, so the centre (10, 0) is what fixes the circle; its
        // radius is the distance from (10, 5), which is 5.
        ASSERT_EQ(GMP::GMP_S_OK, oArc.Create(GMP::Point3DC(10, 5), GMP::Point3DC(10, 5), GMP::Point3DC(10, 0), true, 0.001));
        ASSERT_EQ(GMP::GMP_S_OK, oCircle.StoreArc(oArc));
        ASSERT_EQ(GMP::GMP_S_OK, m_oFile.AppendRecord(oCircle));
        ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Close());
    }

    fs::path m_oDir;
    std::string m_strPath;
    GMP::GeometryFileC m_oFile;
};

TEST_F(GeometryFileTest, RecordsComeBackInOrderWithTheirObjects)
{
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Create());
    // A closed quarter disc: along x to (4, 0), counterclockwise around the origin to (0, 4), then
    // back to the start.
    GMP::Area2DC oArea;
    oArea.AddSegment(GMP::LineC(GMP::Point3DC(0, 0), GMP::Point3DC(4, 0)));
    GMP::CircularArcC oBend;
    ASSERT_EQ(GMP::GMP_S_OK, oBend.Create(GMP::Point3DC(4, 0), GMP::Point3DC(0, 4), GMP::Point3DC(0, 0), false, 1e-9));
    oArea.AddSegment(oBend);
    oArea.AddSegment(GMP::LineC(GMP::Point3DC(0, 4), GMP::Point3DC(0, 0)));
    GMP::GeometryRecordC oOut(7);
    ASSERT_EQ(GMP::GMP_S_OK, oOut.StorePolycurve(oArea));
    const double dTail = 12.5;
    oOut.StoreBlock(&dTail, sizeof dTail);
    // A record without content comes first, to show that it still counts and does not shift the
    // one after it.
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.AppendRecord(GMP::GeometryRecordC(2)));
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.AppendRecord(oOut));
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Close());

    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Open());
    ASSERT_EQ(2u, m_oFile.GetRecordCount());
    GMP::GeometryRecordC oIn;
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.ReadRecord(0, oIn));
    EXPECT_EQ(2u, oIn.GetType());
    EXPECT_TRUE(oIn.GetBytes().empty());
    // oIn is used again, so this read has to replace the type and bytes left by record 0.
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.ReadRecord(1, oIn));
    EXPECT_EQ(7u, oIn.GetType());
    GMP::Polyline2DC oLoaded;
    ASSERT_EQ(GMP::GMP_S_OK, oIn.LoadPolycurve(oLoaded));
    ASSERT_EQ(3u, oLoaded.GetSegmentCount());
    // The cast gives null if the segment came back as another kind, so the check below must
    // precede any use of pArc.
    const auto* pArc = dynamic_cast<const GMP::CircularArcC*>(oLoaded.GetSegment(1));
    ASSERT_NE(nullptr, pArc);
    // Compared exactly, without a tolerance: storing must not round the values that the length is
    // computed from.
    EXPECT_EQ(oBend.GetLength(), pArc->GetLength());
    EXPECT_FALSE(pArc->IsClockwise());
    EXPECT_EQ(4.0, oLoaded.GetSegment(1)->GetFromPoint().GetX());
    double dRead = 0.0;
    // The block was stored after the curve and loading moves forward through the record, so it can
    // only be read once the curve has been.
    ASSERT_EQ(GMP::GMP_S_OK, oIn.LoadBlock(&dRead, sizeof dRead));
    EXPECT_EQ(dTail, dRead);
    EXPECT_NE(GMP::GMP_S_OK, oIn.LoadBlock(&dRead, 1)) << "nothing is read past the record";
    EXPECT_NE(GMP::GMP_S_OK, m_oFile.ReadRecord(2, oIn));
}

TEST_F(GeometryFileTest, AFullCircleKeepsItsCentreAndRadius)
{
    WriteTwoRecords();
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Open());
    GMP::GeometryRecordC oIn;
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.ReadRecord(1, oIn));
    GMP::CircularArcC oArc;
    ASSERT_EQ(GMP::GMP_S_OK, oIn.LoadArc(oArc));
    EXPECT_DOUBLE_EQ(5.0, oArc.GetRadius());
    EXPECT_DOUBLE_EQ(10.0, oArc.GetCenterPoint().GetX());
    EXPECT_DOUBLE_EQ(0.0, oArc.GetCenterPoint().GetY());
}

// A write that does not complete leaves neither a new file nor its temporary one, and the
// file already there stays as it was.
TEST_F(GeometryFileTest, AnUnfinishedWriteLeavesTheOldFileAlone)
{
    WriteTwoRecords();
    // The raw bytes are kept, so that even a change that still opens as a valid file would be
    // noticed.
    const auto vecBefore = ReadRawFile();
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Create());
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.AppendRecord(GMP::GeometryRecordC(2)));
    m_oFile.Discard();
    EXPECT_EQ(vecBefore, ReadRawFile());
    {
        // This writer leaves its scope without Close or Discard, so its destructor has to remove
        // the temporary file.
        GMP::GeometryFileC oOther;
        oOther.Attach((m_oDir / "other.xnz").string());
        ASSERT_EQ(GMP::GMP_S_OK, oOther.Create());
    }
    // Only zones.xnz may remain; a leftover of either unfinished write would raise the count to 2.
    EXPECT_EQ(1, std::distance(fs::directory_iterator(m_oDir), fs::directory_iterator()));
}

// Damaged files: each fails to open, none makes the reader allocate from its bytes.
TEST_F(GeometryFileTest, DamagedFilesDoNotOpen)
{
    WriteTwoRecords();
    const auto vecGood = ReadRawFile();
    struct CaseS
    {
        const char* pszWhat;
        std::vector<unsigned char> vecBytes;
    };
    // One byte less is enough: the last record's length then reaches one byte past the end of the
    // file.
    const std::vector<unsigned char> vecTruncated(vecGood.begin(), vecGood.end() - 1);
    auto vecHugeLength = vecGood;
    // Index 15 skips the 8 bytes at the head of the file and the record's 4-byte type, then takes
    // the last of the 4 length bytes. With the low byte first, the length 7 becomes 4278190087.
    vecHugeLength[8 + 4 + 3] = 0xFF; // the first record's length
    auto vecWrongTag = vecGood;
    vecWrongTag[0] = 'X';
    // Keeps the head of the file and 5 of the 8 bytes of the first record header.
    auto vecShortHeader = std::vector<unsigned char>(vecGood.begin(), vecGood.begin() + 8 + 5);
    const CaseS aCases[] = {
        {"a record cut short", vecTruncated},
        {"a length beyond the file", vecHugeLength},
        {"a wrong tag", vecWrongTag},
        {"a record header cut short", vecShortHeader},
        {"an empty file", {}},
    };
    for (const auto& oCase : aCases)
    {
        WriteRawFile(oCase.vecBytes);
        EXPECT_NE(GMP::GMP_S_OK, m_oFile.Open()) << oCase.pszWhat;
        EXPECT_FALSE(m_oFile.IsOpen()) << oCase.pszWhat;
    }
    // The undamaged bytes open with the same object, so the refusals above came from the damage
    // and not from state left by an earlier failure.
    WriteRawFile(vecGood);
    EXPECT_EQ(GMP::GMP_S_OK, m_oFile.Open());
}

TEST_F(GeometryFileTest, AStoredCountBeyondTheRecordFails)
{
    GMP::GeometryRecordC oRecord;
    // The leading four bytes, low byte first, are the count 2147483647, while the whole record has
    // only 53 bytes. Loading must fail on that and leave the curve without segments.
    std::vector<unsigned char> vecBytes = {0xFF, 0xFF, 0xFF, 0x7F, 1};
    vecBytes.resize(vecBytes.size() + 48);
    oRecord.SetContent(7, vecBytes);
    GMP::Polyline2DC oCurve;
    EXPECT_NE(GMP::GMP_S_OK, oRecord.LoadPolycurve(oCurve));
    EXPECT_EQ(0u, oCurve.GetSegmentCount());
}

// Records written out in blocks: a file of several blocks comes back record by record,
// nothing of it under its own name until it is closed, and a dropped write leaves none.
TEST_F(GeometryFileTest, RecordsOfSeveralBlocksComeBackWhole)
{
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Create());
    std::vector<unsigned char> vecBlock(100000);
    for (unsigned n = 0; n < 30; ++n)
    {
        // Byte k of record n is (n + k) modulo 256, so neighbouring records differ at every
        // position and data that is shifted or taken from the wrong record shows up.
        for (size_t k = 0; k < vecBlock.size(); ++k)
            vecBlock[k] = static_cast<unsigned char>(n + k);
        GMP::GeometryRecordC oRecord(n);
        ASSERT_EQ(GMP::GMP_S_OK, oRecord.StoreBlock(vecBlock.data(), vecBlock.size()));
        ASSERT_EQ(GMP::GMP_S_OK, m_oFile.AppendRecord(oRecord));
    }
    EXPECT_FALSE(fs::exists(m_strPath));
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Close());
    // The head takes 8 bytes and each record 8 more than its content: 8 + 30 * 100008 = 3000248.
    EXPECT_EQ(8u + 30u * (8u + vecBlock.size()), fs::file_size(m_strPath));
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Open());
    ASSERT_EQ(30u, m_oFile.GetRecordCount());
    for (unsigned n : {0u, 10u, 11u, 29u})
    {
        GMP::GeometryRecordC oRecord;
        ASSERT_EQ(GMP::GMP_S_OK, m_oFile.ReadRecord(n, oRecord));
        EXPECT_EQ(n, oRecord.GetType());
        ASSERT_EQ(vecBlock.size(), oRecord.GetBytes().size());
        // For record 0 this is 77777 modulo 256 = 209, for record 29 it is 238.
        EXPECT_EQ(static_cast<unsigned char>(n + 77777), oRecord.GetBytes()[77777]) << n;
    }
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Close());

    GMP::GeometryFileC oDropped;
    oDropped.Attach((m_oDir / "dropped.xnz").string());
    ASSERT_EQ(GMP::GMP_S_OK, oDropped.Create());
    GMP::GeometryRecordC oRecord(1);
    ASSERT_EQ(GMP::GMP_S_OK, oRecord.StoreBlock(vecBlock.data(), vecBlock.size()));
    // Appends 1.5 million bytes, so that Discard is tested on a large write and not just on a few
    // bytes.
    for (int n = 0; n < 15; ++n)
        ASSERT_EQ(GMP::GMP_S_OK, oDropped.AppendRecord(oRecord));
    oDropped.Discard();
    EXPECT_FALSE(fs::exists(m_oDir / "dropped.xnz"));
    EXPECT_FALSE(fs::exists(m_oDir / "dropped.xnz.part"));
}

TEST_F(GeometryFileTest, DeleteRemovesTheFile)
{
    WriteTwoRecords();
    EXPECT_TRUE(m_oFile.Exists());
    ASSERT_EQ(GMP::GMP_S_OK, m_oFile.Delete());
    EXPECT_FALSE(m_oFile.Exists());
    EXPECT_NE(GMP::GMP_S_OK, m_oFile.Open());
}
} // namespace

namespace
{
// Lines stored from their points are the bytes of a curve of those lines, and points that
// make no line store nothing.
TEST(GeometryRecordLinesTest, LinesFromPointsAreStoredAsTheirCurve)
{
    // The second and third points are only 1e-300 apart in plan. Squaring that gives zero, so a
    // check on the squared distance would wrongly take them for one place. Some points have a
    // height and others none, which the stored bytes must reflect in the same way.
    const std::vector<GMP::Point3DC> vecPoints = {{0.0, 0.0, 1.5}, {10.0, 0.0}, {10.0, 1e-300, 2.0}, {-3.25, 7.0, 0.0}};
    GMP::Polyline2DC oCurve;
    for (size_t k = 0; k + 1 < vecPoints.size(); ++k)
        ASSERT_EQ(GMP::GMP_S_OK, oCurve.AddSegment(GMP::LineC(vecPoints[k], vecPoints[k + 1])));
    GMP::GeometryRecordC oExpected(7), oStored(7);
    ASSERT_EQ(GMP::GMP_S_OK, oExpected.StorePolycurve(oCurve));
    // The second argument counts lines, not points: 4 points make 3 lines.
    ASSERT_EQ(GMP::GMP_S_OK, oStored.StoreLines(vecPoints.data(), vecPoints.size() - 1));
    EXPECT_EQ(oExpected.GetBytes(), oStored.GetBytes());
    GMP::GeometryRecordC oNone(7);
    ASSERT_EQ(GMP::GMP_S_OK, oNone.StoreLines(nullptr, 0));
    ASSERT_EQ(GMP::GMP_S_OK, oExpected.StorePolycurve(GMP::Polyline2DC()));
    // Storing appends, so oExpected still begins with the first curve. The empty curve is its last
    // 4 bytes, and no lines at all must give exactly those.
    EXPECT_EQ(std::vector<unsigned char>(oExpected.GetBytes().end() - 4, oExpected.GetBytes().end()), oNone.GetBytes());

    struct CaseS
    {
        const char* pszWhat;
        GMP::Point3DC oFrom, oTo;
    };
    const CaseS aCases[] = {
        {"one place in plan, heights apart", {5.0, 5.0, 0.0}, {5.0, 5.0, 3.0}},
        {"an empty point", {5.0, 5.0}, GMP::Point3DC()},
        {"a coordinate not a number", {5.0, 5.0}, {std::nan(""), 1.0}},
    };
    for (const CaseS& oCase : aCases)
    {
        const GMP::LineC oLine(oCase.oFrom, oCase.oTo);
        // Confirms first that LineC itself finds no line here, which is the rule StoreLines has to
        // follow.
        ASSERT_TRUE(oLine.IsEmpty()) << oCase.pszWhat;
        // The first line, (0, 0) to (5, 5), is good and the second is not. The record must stay
        // empty all the same, with no part of the good line left in it.
        const GMP::Point3DC aoPoints[] = {{0.0, 0.0}, oCase.oFrom, oCase.oTo};
        GMP::GeometryRecordC oRecord(7);
        EXPECT_EQ(GMP::GMP_E_INVALIDARG, oRecord.StoreLines(aoPoints, 2)) << oCase.pszWhat;
        EXPECT_TRUE(oRecord.GetBytes().empty()) << oCase.pszWhat;
    }
    // Infinite coordinates apart make a line, as they do for the line itself.
    const GMP::Point3DC aoFar[] = {{0.0, 0.0}, {HUGE_VAL, 0.0}};
    GMP::GeometryRecordC oFar(7);
    // The expected status is taken from LineC instead of being fixed, so the test demands that
    // both judge infinite coordinates alike.
    EXPECT_EQ(GMP::LineC(aoFar[0], aoFar[1]).IsEmpty() ? GMP::GMP_E_INVALIDARG : GMP::GMP_S_OK, oFar.StoreLines(aoFar, 1));
}
} // namespace
