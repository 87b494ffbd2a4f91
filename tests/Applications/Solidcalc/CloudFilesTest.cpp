/*
 * Loads and saves point files through the library and checks how the outcomes of the kit's readers
 * and writers turn into result codes. Files are written into the test's folder, read into a
 * holder, and the holder is then examined. A failed read must leave the held kit cloud in place
 * and the kit's memory use where it was, so tests note both before the failing calls. Failures
 * come either from real file contents or from a `KitFault` queued just before the call.
 */
#include "SolidcalcTestSupport.h"

using C3D::CloudC;
using MscKernel::Testing::KitFault;

namespace
{
using Holder = boost::shared_ptr<CloudC>;

class CloudFilesTest : public SolidcalcTest
{
protected:
    // The holder goes by reference because a load may have to create it: several tests pass an
    // empty pointer and look at it afterwards.
    int Load(const std::string& strPath, Holder& poTarget, bool bSingle = true, int nFormat = C3D::FORMAT_PTS)
    {
        return m_oLibrary.LoadCloud(nFormat, strPath, poTarget, bSingle, nullptr);
    }
    int Save(int nFormat, const std::string& strPath, Holder& poHolder)
    {
        // A modifiable copy is handed on, so that callers can pass temporaries such as the result
        // of `Path`.
        std::string strGiven = strPath;
        return m_oLibrary.SaveCloud(nFormat, strGiven, poHolder, nullptr);
    }
};

TEST_F(CloudFilesTest, LoadReplacesTheHeldCloud)
{
    Holder poTarget;
    // The two files differ on purpose: the first has a count line, seven values a line and CR LF
    // ends, the second starts straight with a point of three numbers. After the second load the
    // count is 2, not 5, because the points replace the held ones.
    ASSERT_EQ(0, Load(Write("a.pts", "3\r\n1 2 3 10 1 1 1\r\n4 5 6 10 1 1 1\r\n7 8 9 10 1 1 1\r\n"), poTarget));
    ASSERT_TRUE(poTarget);
    EXPECT_EQ(3u, poTarget->GetNumberOfPoints());
    EXPECT_EQ(9.0, KitCloudOf(*poTarget)->GetPoint(2).z);
    ASSERT_EQ(0, Load(Write("b.pts", "1 1 1\n2 2 2\n"), poTarget));
    EXPECT_EQ(2u, poTarget->GetNumberOfPoints());
}

TEST_F(CloudFilesTest, SeveralCloudsOrNoneLeaveTheHolder)
{
    // Two blocks, each under its own count, make two clouds. That answers 10 whichever way
    // `bSingle` is set, and the held cloud keeps its address and its points.
    const std::string strTwo = Write("two.pts", "1\n1 2 3\n1\n4 5 6\n");
    Holder poTarget = GridHolder(5);
    MscKernel::Cloud::GCloud* const poHeld = KitCloudOf(*poTarget);
    EXPECT_EQ(10, Load(strTwo, poTarget, false));
    EXPECT_EQ(10, Load(strTwo, poTarget, true));
    EXPECT_EQ(poHeld, KitCloudOf(*poTarget));
    EXPECT_EQ(5u, poTarget->GetNumberOfPoints());
    Holder poEmpty;
    EXPECT_EQ(10, Load(strTwo, poEmpty, false));
    EXPECT_TRUE(poEmpty) << "an empty holder gets its holder once the file is read";
    // A file without any cloud answers 10 too, and leaves an empty holder empty.
    Holder poNone;
    // Both an empty file and one holding just a comment and a blank line are read without a cloud.
    // In contrast to the two-cloud file, they do not create a holder in `poNone`.
    for (const char* pszBytes : {"", "# nothing here\n\n"})
    {
        EXPECT_EQ(10, Load(Write("none.pts", pszBytes), poTarget));
        EXPECT_EQ(poHeld, KitCloudOf(*poTarget));
        EXPECT_EQ(10, Load(Write("none.pts", pszBytes), poNone));
        EXPECT_FALSE(poNone);
    }
}

TEST_F(CloudFilesTest, ReaderResultsAndRefusals)
{
    Holder poTarget = GridHolder(5);
    // Taken after the target is filled, so that its five points belong to the baseline.
    const std::size_t nMemory = C3D::SolidcalcC::GetMemoryInUse();
    // In turn: a count of 2 over a single line, a path that does not exist, a directory, and a
    // format that is refused for loading although saving in it works.
    EXPECT_EQ(9, Load(Write("bad.pts", "2\n1 2 3\n"), poTarget));
    EXPECT_EQ(7, Load(Path("missing.pts"), poTarget));
    EXPECT_EQ(7, Load(m_oFolder.string(), poTarget));
    EXPECT_EQ(13, Load(Write("a.nsd", "x"), poTarget, true, C3D::FORMAT_NSD));
    struct Case
    {
        int nKit;
        int nResult;
    };
    const std::string strGood = Write("good.pts", "1\n1 2 3\n");
    // Kit results 1, 2 and 3 have codes of their own: 7, 8 and 9. Anything else, a negative value
    // included, falls to 6. The file itself is good, so the code can come from the played answer
    // alone.
    for (const Case& oCase : {Case{1, 7}, Case{2, 8}, Case{3, 9}, Case{4, 6}, Case{-1, 6}})
    {
        KitFault::AnswerNext("LoadCloudPts", oCase.nKit);
        EXPECT_EQ(oCase.nResult, Load(strGood, poTarget)) << "kit result " << oCase.nKit;
    }
    EXPECT_EQ(5u, poTarget->GetNumberOfPoints());
    EXPECT_EQ(nMemory, C3D::SolidcalcC::GetMemoryInUse()) << "a failed read leaves no kit object behind";
}

TEST_F(CloudFilesTest, MalformedFilesLeaveTheHolder)
{
    struct Case
    {
        const char* pszName;
        std::string strBytes;
        int nResult;
    };
    // A count must match its lines exactly, in both directions, and values must be finite: 1e999
    // overflows a double. The count of 10^18 has to fail without memory being reserved for it. The
    // NUL case gives its length explicitly, since a string made from the bare literal would end
    // after two characters; 11 covers the ten characters and the terminator. These answer 9; the
    // empty file alone answers 10.
    const Case aoCases[] = {{"count above its lines", "3\n1 2 3\n4 5 6\n", 9},
                            {"count below its lines", "1\n1 2 3\n4 5 6\n", 9},
                            {"a line of two numbers", "2\n1 2 3\n4 5\n", 9},
                            {"nan", "1\nnan 2 3\n", 9},
                            {"1e999", "1\n1 2 1e999\n", 9},
                            {"a count of 10^18 in a tiny file", "1000000000000000000\n1 2 3\n", 9},
                            {"an empty file", "", 10},
                            {"NUL bytes", std::string("1\n\0\0\0 2 3\n", 11), 9},
                            {"a 1 MB line", "1\n1 2 " + std::string(1 << 20, '7') + "x\n", 9}};
    Holder poTarget = GridHolder(5);
    MscKernel::Cloud::GCloud* const poHeld = KitCloudOf(*poTarget);
    const std::size_t nMemory = C3D::SolidcalcC::GetMemoryInUse();
    for (const Case& oCase : aoCases)
    {
        EXPECT_EQ(oCase.nResult, Load(Write("bad.pts", oCase.strBytes), poTarget)) << oCase.pszName;
        EXPECT_EQ(poHeld, KitCloudOf(*poTarget)) << oCase.pszName;
    }
    EXPECT_EQ(7, Load(m_oFolder.string(), poTarget)) << "a directory";
    EXPECT_EQ(5u, poTarget->GetNumberOfPoints());
    EXPECT_EQ(nMemory, C3D::SolidcalcC::GetMemoryInUse());
}

TEST_F(CloudFilesTest, ReaderExceptionsAreRecorded)
{
    struct Case
    {
        MscKernel::Testing::KitFault::ExceptionKind eKind;
        int nResult;
        int nRecorded;
        const wchar_t* pszRecorded;
    };
    const std::string strGood = Write("good.pts", "1\n1 2 3\n");
    Holder poTarget = GridHolder(5);
    const std::size_t nMemory = C3D::SolidcalcC::GetMemoryInUse();
    // For a lack of memory the returned and the recorded code differ: 8 goes to the caller, 23
    // into the record. A foreign exception does not carry the kit's text, so a general message is
    // recorded in its place.
    for (const Case& oCase : {Case{KitFault::EXC_NOT_ENOUGH_MEMORY, 8, 23, L"kit says"}, Case{KitFault::EXC_ESCAPE, 24, 24, L"kit says"},
                              Case{KitFault::EXC_FILE_ERROR, 7, 7, L"kit says"}, Case{KitFault::EXC_CRITICAL, 8, 8, L"kit says"},
                              Case{KitFault::EXC_FOREIGN, 8, 8, L"General exception"}})
    {
        KitFault::RaiseNext("LoadCloudPts", oCase.eKind, L"kit says");
        EXPECT_EQ(oCase.nResult, Load(strGood, poTarget));
        EXPECT_EQ(oCase.nRecorded, LastCode());
        EXPECT_EQ(oCase.pszRecorded, LastMessage());
    }
    EXPECT_EQ(5u, poTarget->GetNumberOfPoints());
    EXPECT_EQ(nMemory, C3D::SolidcalcC::GetMemoryInUse());
}

TEST_F(CloudFilesTest, LargeFileEndsAt300000Points)
{
    std::string strPts;
    // Sixteen bytes a line are ample: the longest, such as "999 899 0.5" with its line end, takes
    // 12. The string therefore does not regrow while 900,000 lines are added.
    strPts.reserve(900000 * 16);
    strPts += "900000\n";
    for (int i = 0; i < 900000; ++i)
    {
        // Spreads the points over a grid of 1000 × 900, so that no two coincide and thinning
        // cannot profit from duplicates.
        strPts += std::to_string(i % 1000) + ' ' + std::to_string(i / 1000) + " 0.5\n";
    }
    Holder poTarget;
    ASSERT_EQ(0, Load(Write("big.pts", strPts), poTarget));
    // A third of the points is left, and the load still answers 0: thinning is not reported as a
    // failure. The peak is checked as well, because the final count says nothing about the memory
    // needed on the way.
    EXPECT_EQ(300000u, poTarget->GetNumberOfPoints());
    EXPECT_LT(m_oLibrary.GetMemoryPeak(), C3D::MEMORY_CEILING);
}

TEST_F(CloudFilesTest, SaveAsPtsAndNsd)
{
    Holder poHolder = GridHolder(4);
    ASSERT_EQ(0, Save(C3D::FORMAT_PTS, Path("out.pts"), poHolder));
    Holder poBack;
    ASSERT_EQ(0, Load(Path("out.pts"), poBack));
    EXPECT_EQ(4u, poBack->GetNumberOfPoints());
    // Compared for exact equality: 0.1 × 3 is not quite 0.3 as a double, so a writer that rounds
    // to a few digits would fail here.
    EXPECT_EQ(0.1 * 3, KitCloudOf(*poBack)->GetPoint(3).x) << "the same double back";
    ASSERT_EQ(0, Save(C3D::FORMAT_NSD, Path("out.nsd"), poHolder));
    // For four points this makes 16 + 96 = 112 bytes, 24 for each point.
    EXPECT_EQ(16u + 4 * 24, std::filesystem::file_size(Path("out.nsd")));
    EXPECT_EQ(6, Save(C3D::FORMAT_DXF, Path("out.dxf"), poHolder));
    // A holder without a cloud is stopped in `SaveCloud` with 6, whereas the format functions,
    // called directly with null, answer 10.
    Holder poEmpty = boost::make_shared<CloudC>();
    EXPECT_EQ(6, Save(C3D::FORMAT_PTS, Path("e.pts"), poEmpty));
    EXPECT_EQ(10, m_oLibrary.SaveCloudPts(nullptr, Path("e.pts"), nullptr));
    EXPECT_EQ(10, m_oLibrary.SaveCloudNsd(nullptr, Path("e.nsd"), nullptr));
    // The folder "no" is not created by the test, so the file cannot be opened.
    EXPECT_EQ(7, Save(C3D::FORMAT_PTS, (m_oFolder / "no" / "x.pts").string(), poHolder));
}

TEST_F(CloudFilesTest, WriterResultsAndExceptions)
{
    Holder poHolder = GridHolder(4);
    MscKernel::Cloud::GCloud* poCloud = KitCloudOf(*poHolder);
    struct Case
    {
        int nKit;
        int nPts;
        int nNsd;
    };
    // The same kit answer means different things to the two writers: 2 becomes 11 for PTS and 12
    // for NSD, and 3 becomes 12 and 6. The two tables must not be merged. The unknown 9 falls to 6
    // in both.
    for (const Case& oCase : {Case{1, 7, 7}, Case{2, 11, 12}, Case{3, 12, 6}, Case{4, 8, 6}, Case{9, 6, 6}})
    {
        KitFault::AnswerNext("SavePts", oCase.nKit);
        EXPECT_EQ(oCase.nPts, m_oLibrary.SaveCloudPts(poCloud, Path("o.pts"), nullptr)) << oCase.nKit;
        KitFault::AnswerNext("SaveNSD", oCase.nKit);
        EXPECT_EQ(oCase.nNsd, m_oLibrary.SaveCloudNsd(poCloud, Path("o.nsd"), nullptr)) << oCase.nKit;
    }
    struct Raised
    {
        MscKernel::Testing::KitFault::ExceptionKind eKind;
        int nResult;
    };
    // Exceptions, unlike answers, map alike for both writers. A lack of memory is recorded as 8
    // here, not as the 23 of loading.
    for (const Raised& oCase : {Raised{KitFault::EXC_ESCAPE, 24}, Raised{KitFault::EXC_FILE_ERROR, 7},
                                Raised{KitFault::EXC_NOT_ENOUGH_MEMORY, 8}, Raised{KitFault::EXC_FOREIGN, 8}})
    {
        KitFault::RaiseNext("SavePts", oCase.eKind, L"no room");
        EXPECT_EQ(oCase.nResult, m_oLibrary.SaveCloudPts(poCloud, Path("o.pts"), nullptr));
        EXPECT_EQ(oCase.nResult, LastCode());
        KitFault::RaiseNext("SaveNSD", oCase.eKind, L"no room");
        EXPECT_EQ(oCase.nResult, m_oLibrary.SaveCloudNsd(poCloud, Path("o.nsd"), nullptr));
    }
    // None of the failed PTS saves above may leave a file behind under the target name.
    EXPECT_FALSE(std::filesystem::exists(Path("o.pts")));
}
} // namespace
