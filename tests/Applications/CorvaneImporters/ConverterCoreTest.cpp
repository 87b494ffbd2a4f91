/*
 * Checks the parts that the format converters share, each on small input made in the test:
 * progress steps, unique names, the walk over a design's elements, the line reader, text and
 * number decoding, and the log. Files go through the fixture's Write, PathOf and Read, so a test
 * can compare the exact bytes on disk with what the code returns. The log instance and the
 * assertion reports are shared by the whole process. Tests that use them therefore reset them
 * before they start and again when they end, and a log is destroyed before its file is read back.
 */
#include "CNV_Converter.h"
#include "CNV_Error.h"
#include "CNV_File.h"
#include "CNV_JobProperties.h"
#include "GMP/LineC.h"
#include "TestSupport.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include "ODM/DbErrorC.h"
#include "IO_TextFunctions.h"
#include <random>

namespace
{
// Adds nothing to its base; it only gives these tests a suite name of their own.
class ConverterCoreTest : public TestSupport::ImporterTest
{
};

TEST_F(ConverterCoreTest, ProgressIsReportedInStepsOfMoreThanFivePercent)
{
    TestSupport::RecordingProgressC oProgress;
    CNV::ProgressStepC oStep(&oProgress);
    EXPECT_TRUE(oStep.Step(1)); // total 0: nothing
    EXPECT_TRUE(oProgress.m_vecPercents.empty());
    oStep.SetTotal(100);
    oStep.SetDone(0);
    for (int i = 0; i < 20; ++i)
    {
        oStep.Step(1);
    }
    // A percent is reported once it is more than five above the last one: 5 is not enough after 0,
    // so 6 is the first, then 12 and 18. The twenty steps end at 20, only two past 18, and give no
    // fourth report.
    EXPECT_EQ(oProgress.m_vecPercents, (std::vector<float>{6, 12, 18}));
    // Going back from 20 to 10 must not report a smaller percent.
    oStep.SetDone(10);
    EXPECT_EQ(oProgress.m_vecPercents.size(), 3u);
    TestSupport::RecordingProgressC oCancel(0);
    CNV::ProgressStepC oCancelled(&oCancel);
    // Cancelling does not wait for a percent to report: no total is set here, yet the step already
    // returns false.
    EXPECT_FALSE(oCancelled.Step(1));
}

TEST_F(ConverterCoreTest, UniqueNamesStayUniqueShortAndReadablePastZ)
{
    CNV::UniqueNameMapC oMap;
    // Thirteen characters is the longest name that is kept as it is; both this one and the next
    // have exactly that length.
    EXPECT_EQ(oMap.MakeUniqueName(StringC(L"ThirteenChars")), StringC(L"ThirteenChars"));
    EXPECT_EQ(oMap.MakeUniqueName(StringC(L"Stringline_01")), StringC(L"Stringline_01"));
    // Fourteen characters are one too many: the first eleven stay, then a tilde and a letter
    // follow, which makes thirteen again. The next name with the same eleven gets the next letter.
    EXPECT_EQ(oMap.MakeUniqueName(StringC(L"Stringline_001")), StringC(L"Stringline_~A"));
    EXPECT_EQ(oMap.MakeUniqueName(StringC(L"Stringline_002")), StringC(L"Stringline_~B"));
    // Starts with the two names already given, so the loop also proves that none of them comes
    // back.
    std::set<std::wstring> setNames{L"Stringline_~A", L"Stringline_~B"};
    // All these names share their first eleven characters. One letter or digit after the tilde
    // cannot tell nearly two thousand of them apart, so the ending has to grow and the kept part
    // to shrink within the thirteen.
    for (int i = 3; i < 2000; ++i)
    {
        const StringC strName = oMap.MakeUniqueName(StringC::Format(L"Stringline_%04d", i));
        ASSERT_LE(strName.Length(), 13u);
        ASSERT_TRUE(setNames.insert(strName.Std()).second) << strName.ToUtf8();
        // Looks at everything after the first tilde. Counting on from 'Z' by character code would
        // give '[' and other signs, which this refuses.
        for (wchar_t c : strName.Std().substr(strName.Std().find(L'~') + 1))
        {
            ASSERT_TRUE(std::iswalnum(c)) << strName.ToUtf8();
        }
    }
    EXPECT_EQ(setNames.count(L"Stringline_~Z"), 1u); // the first 26 as before
    // Keys that differ only in their last kept character still give distinct names.
    CNV::UniqueNameMapC oOther;
    std::set<std::wstring> setOther;
    // Sixty names for each key exceed the 26 single letters. With two characters after the tilde
    // only "ABCDEFGHIJ" is left of both keys, so separate counters for K and X would hand out the
    // same names twice.
    for (int i = 0; i < 60; ++i)
    {
        setOther.insert(oOther.MakeUniqueName(StringC::Format(L"ABCDEFGHIJK%03d", i)).Std());
        setOther.insert(oOther.MakeUniqueName(StringC::Format(L"ABCDEFGHIJX%03d", i)).Std());
    }
    EXPECT_EQ(setOther.size(), 120u);
}

// A shortened name and a short one written like it stay apart in either order, while the
// same short name twice stays the design's own (the two ends "EP" of a section).
TEST_F(ConverterCoreTest, ShortAndShortenedNamesNeverCollide)
{
    const StringC strLong(L"ABCDEFGHIJKLMN");
    const StringC strMarked(L"ABCDEFGHIJK~A");
    for (const bool bLongFirst : {true, false})
    {
        CNV::UniqueNameMapC oMap;
        const StringC strFirst = oMap.MakeUniqueName(bLongFirst ? strLong : strMarked);
        // Long first: it takes "~A", and the short name written just like that has to move to
        // "~B". Short first: it keeps its own text, and the long name skips "~A" for "~B".
        const StringC strSecond = oMap.MakeUniqueName(bLongFirst ? strMarked : strLong);
        EXPECT_EQ(strFirst, strMarked) << bLongFirst;
        EXPECT_EQ(strSecond, StringC(L"ABCDEFGHIJK~B")) << bLongFirst;
    }
    struct CaseS
    {
        const wchar_t* pszName;
        const wchar_t* pszUnique;
    };
    // One map through the table: names around the length limit, each against all before it.
    const CaseS aCases[] = {
        {L"ABCDEFGHIJKL", L"ABCDEFGHIJKL"},   {L"ABCDEFGHIJKLM", L"ABCDEFGHIJKLM"}, {L"ABCDEFGHIJKLMN", L"ABCDEFGHIJK~A"},
        {L"ABCDEFGHIJKLM", L"ABCDEFGHIJKLM"}, {L"ABCDEFGHIJK~C", L"ABCDEFGHIJK~C"}, {L"ABCDEFGHIJKXYZ", L"ABCDEFGHIJK~B"},
        {L"ABCDEFGHIJKXY", L"ABCDEFGHIJKXY"}, {L"ABCDEFGHIJKLMNO", L"ABCDEFGHIJK~D"}, {L"ABCDEFGHIJK~D", L"ABCDEFGHIJK~E"},
        {L"EP", L"EP"},                       {L"EP", L"EP"},                     {L"", L""},
    };
    // The map looks both ways. "ABCDEFGHIJK~C" is kept as a short name, so after "~A" and "~B" the
    // next long name skips to "~D". The short "ABCDEFGHIJK~D" then finds its text taken by a
    // shortened name and becomes "~E".
    CNV::UniqueNameMapC oMap;
    std::set<std::wstring> setShortened;
    for (const CaseS& oCase : aCases)
    {
        const StringC strUnique = oMap.MakeUniqueName(StringC(oCase.pszName));
        EXPECT_EQ(strUnique, StringC(oCase.pszUnique)) << StringC(oCase.pszName).ToUtf8();
        EXPECT_LE(strUnique.Length(), 13u);
        // Only changed names must differ from each other; "EP" and "ABCDEFGHIJKLM" stand in the
        // table twice and come back unchanged both times.
        if (strUnique != StringC(oCase.pszName))
        {
            EXPECT_TRUE(setShortened.insert(strUnique.Std()).second) << strUnique.ToUtf8();
        }
    }
}

TEST_F(ConverterCoreTest, TheWalkSkipsUnselectedElementsAndStopsOnCancel)
{
    // Counts the calls of the walk and writes nothing, so the numbers below show the walk alone.
    struct CountingC : CNV::ConverterC
    {
        void VisitAlignment(CNV::AlignmentElmC&) override { ++nAlignments; }
        void VisitLayer(CNV::LayerElmC&) override { ++nLayers; }
        void Abort() override { ++nAborts; }
        int nAlignments = 0, nLayers = 0, nAborts = 0;
    };
    CNV::AlignmentVector vecAlignments{new CNV::AlignmentElmC(StringC(L"A")), new CNV::AlignmentElmC(StringC(L"B"))};
    // B stays in the vector but must not be visited, hence one alignment below and not two.
    vecAlignments[1]->SetSelected(false);
    CNV::LayerVector vecLayers{CNV::LayerElmC(StringC(L"0"))};
    TestSupport::ModelParserC oParser(vecAlignments, vecLayers);
    TestSupport::RecordingProgressC oProgress;
    CountingC oConverter;
    oConverter.Convert(&oParser, &oProgress);
    EXPECT_EQ(oConverter.nAlignments, 1);
    EXPECT_EQ(oConverter.nLayers, 1);
    EXPECT_EQ(oConverter.nAborts, 0);
    EXPECT_FLOAT_EQ(oProgress.m_vecPercents.back(), 100.0f);
    TestSupport::RecordingProgressC oCancel(2);
    CountingC oCancelled;
    oCancelled.Convert(&oParser, &oCancel);
    EXPECT_EQ(oCancelled.nAborts, 1);
    EXPECT_EQ(oCancelled.nLayers, 1); // the last element is written, then the walk stops
    CNV::AlignmentVector vecNone;
    CNV::LayerVector vecNoLayers;
    TestSupport::ModelParserC oEmpty(vecNone, vecNoLayers);
    CountingC oIdle;
    // A design without elements has no work to count, and that must not be taken for a cancel.
    oIdle.Convert(&oEmpty, &oProgress);
    EXPECT_EQ(oIdle.nAborts, 0);
    // An element kind a converter does not write is logged and asserted, and the walk goes on.
    UTL::ClearAssertionReports();
    // The plain base class overrides no visit. The selected alignment and the layer give one
    // report each, so two; B is skipped and gives none, and the second report proves that the walk
    // went on after the first.
    CNV::ConverterC oPlain;
    oPlain.Convert(&oParser, &oProgress);
    EXPECT_EQ(UTL::GetAssertionReports().size(), 2u);
    UTL::ClearAssertionReports();
}

TEST_F(ConverterCoreTest, LinesComeBackWholeWhateverTheirEnd)
{
    const std::string strLong(300, 'x');
    Write("first\r\nsecond\rthird\n" + strLong + "\nlast", "lines.txt");
    CNV::FileC oFile;
    oFile.Open(CNV::FileC::OM_Read, PathOf("lines.txt").c_str());
    const std::vector<std::string> vecExpected = {"first", "second", "third", strLong, "last"};
    for (const std::string& strExpected : vecExpected)
    {
        const char* pszLine = oFile.ReadLine();
        ASSERT_NE(pszLine, nullptr);
        EXPECT_EQ(std::string(pszLine), strExpected);
    }
    EXPECT_EQ(oFile.ReadLine(), nullptr);
    // Lines are numbered from 1, and asking for one by number works even after the end has been
    // reached.
    EXPECT_STREQ(oFile.ReadLine(1), "first");
    EXPECT_STREQ(oFile.ReadLine(3), "third");
    oFile.Close();
    // The ends count too: "first", "second" and "third" with theirs are 7, 7 and 6 bytes, the long
    // line is 300 and one, and "last" has no end.
    EXPECT_EQ(CNV::FileC::GetFileSize(PathOf("lines.txt").c_str()), 20u + 301u + 4u);
    // A missing file has size 0 here and throws nothing, unlike Open.
    EXPECT_EQ(CNV::FileC::GetFileSize(PathOf("missing").c_str()), 0u);
    // A name of 300 characters is longer than common file systems take, so the open fails, and the
    // path is long enough to show whether the error text cuts it.
    const std::string strDeep = PathOf(std::string(300, 'p'));
    try
    {
        oFile.Open(CNV::FileC::OM_Read, strDeep.c_str());
        ADD_FAILURE();
    }
    catch (const CNV::ErrorC& oError)
    {
        EXPECT_EQ(oError.GetCode(), 6);
        EXPECT_EQ(oError.GetText().ToUtf8(), strDeep); // the whole path
    }
    // A number given as the detail becomes the error's text.
    EXPECT_EQ(CNV::ErrorC(8, 12).GetText(), StringC(L"12"));
}

// The lines of bytes cut one byte at a time, as the reader took them from the stream
// before it read blocks: each line with the position just past its end.
std::vector<std::pair<std::string, uint64_t>> LinesByteByByte(const std::string& strBytes)
{
    std::vector<std::pair<std::string, uint64_t>> vecLines;
    size_t i = 0;
    while (i < strBytes.size())
    {
        std::string strLine;
        while (i < strBytes.size() && strBytes[i] != '\n' && strBytes[i] != '\r')
        {
            strLine += strBytes[i++];
        }
        // The increment in the condition steps past either end character; only after a carriage
        // return is a line feed taken with it. "x\r\r\ny" thus gives "x" ending at 2, an empty
        // line at 4 and "y" at 5.
        if (i < strBytes.size() && strBytes[i++] == '\r' && i < strBytes.size() && strBytes[i] == '\n')
        {
            ++i;
        }
        vecLines.emplace_back(strLine, i);
    }
    return vecLines;
}

TEST_F(ConverterCoreTest, LinesReadByBlocksAreThoseReadByteByByte)
{
    // Lines of every end, empty ones, lines longer than a block, and a carriage return as the
    // last byte of a block with its line feed in the next one.
    std::mt19937 oRandom(5);
    const char* const apszEnds[] = {"\n", "\r\n", "\r"};
    std::string strBytes;
    while (strBytes.size() < 300 * 1024)
    {
        // About one line in nine is longer than a block of 65536 bytes; the others have 0 to 39
        // characters, and 0 gives the empty lines.
        const size_t nLength = oRandom() % 9 == 0 ? 70000 : oRandom() % 40;
        strBytes += std::string(nLength, static_cast<char>('a' + oRandom() % 26));
        strBytes += apszEnds[oRandom() % 3];
    }
    // Overwrites bytes 65535 and 65536, so the pair straddles the first block boundary without
    // changing the length. It may cut a line in two, which does no harm, as the expected lines are
    // worked out from the final bytes.
    strBytes.replace(64 * 1024 - 1, 2, "\r\n");
    strBytes += "last without an end";
    for (const std::string& strFile : {strBytes, std::string("\r"), std::string("\n\n"), std::string("x\r\r\ny")})
    {
        Write(strFile, "blocks.txt");
        const std::vector<std::pair<std::string, uint64_t>> vecExpected = LinesByteByByte(strFile);
        CNV::FileC oFile;
        oFile.Open(CNV::FileC::OM_Read, PathOf("blocks.txt").c_str());
        EXPECT_EQ(oFile.Tell(), 0u);
        size_t nLine = 0;
        for (const char* pszLine = oFile.ReadLine(); pszLine != nullptr; pszLine = oFile.ReadLine(), ++nLine)
        {
            // Stops before the index runs past the expected lines if the reader returns too many.
            ASSERT_LT(nLine, vecExpected.size());
            ASSERT_EQ(pszLine, vecExpected[nLine].first) << nLine;
            // Tell has to give the end of the line just returned, not how far the block reading
            // has got in the file.
            ASSERT_EQ(oFile.Tell(), vecExpected[nLine].second) << nLine;
            ASSERT_EQ(oFile.GetLineNumber(), nLine + 1);
        }
        EXPECT_EQ(nLine, vecExpected.size());
        // Back to a line's end, and to a line by its number, the next lines are the same.
        const size_t nBack = vecExpected.size() / 2;
        oFile.Seek(vecExpected[nBack].second);
        // The file "\r" has a single line, so nothing follows it to be read.
        if (nBack + 1 < vecExpected.size())
        {
            EXPECT_EQ(oFile.ReadLine(), vecExpected[nBack + 1].first);
        }
        // This line lies behind the current position, so the reader has to go back for it and
        // leave Tell at the same place as on the first pass.
        EXPECT_EQ(oFile.ReadLine(static_cast<unsigned int>(nBack + 1)), vecExpected[nBack].first);
        EXPECT_EQ(oFile.Tell(), vecExpected[nBack].second);
        oFile.Close();
    }
}

TEST_F(ConverterCoreTest, FileTextIsUtf8ElseWindows1252WithItsEscapes)
{
    // A lone DF is not valid UTF-8, so the text is read as Windows-1252, where 80 is the euro
    // sign. An escape needs four hex digits: with a G among them it stays as written, as does a
    // plain backslash. The literals are split before "e" because C++ would read that letter as
    // part of the hex escape.
    const std::pair<std::string, std::wstring> aCases[] = {
        {"", L""},
        {"EP LEFT", L"EP LEFT"},
        {"Stra\xC3\x9F" "e", L"Stra\u00DF" L"e"},
        {"Stra\xDF" "e", L"Stra\u00DF" L"e"},
        {"\x80", L"\u20AC"},
        {"Stra\\U+00DFe", L"Stra\u00DF" L"e"},
        {"a\\b", L"a\\b"},
        {"\\U+00G1", L"\\U+00G1"},
    };
    for (const auto& [strFile, strWide] : aCases)
    {
        EXPECT_EQ(IO::FromFileText(strFile).Std(), strWide) << strFile;
    }
    // Every ASCII character but the escape's comes back as UTF-8 reads it.
    std::string strAscii;
    for (int c = 1; c < 0x80; ++c)
    {
        if (c != '\\')
        {
            strAscii += static_cast<char>(c);
        }
    }
    EXPECT_EQ(IO::FromFileText(strAscii), StringC::FromUtf8(strAscii));
}

TEST_F(ConverterCoreTest, NumbersMayStandBetweenBlanksOfAnyKind)
{
    // Blanks may surround a number but not divide it, and one sign is the limit. 1e400 is too
    // large for a double and gives no value instead of infinity.
    const std::pair<const char*, std::optional<double>> aCases[] = {
        {" 1.5\t", 1.5}, {"\r\n-2\n", -2.0}, {"+3", 3.0}, {"  ", std::nullopt}, {"", std::nullopt},
        {"1 2", std::nullopt}, {"\t+-1", std::nullopt}, {"1e400", std::nullopt},
    };
    for (const auto& [pszText, oValue] : aCases)
    {
        EXPECT_EQ(IO::ParseNumber(std::string_view(pszText)), oValue) << pszText;
    }
}

TEST_F(ConverterCoreTest, TheLogWritesNumberedMessagesAsUtf8)
{
    UTL::Log::DestroyInstance();
    // The second call finds no instance left and must do nothing.
    UTL::Log::DestroyInstance();
    UTL::Log& oLog = UTL::Log::Instance();
    // Left there to prove that Open starts the file anew and does not append.
    Write("old content", "CVI.txt");
    ASSERT_NE(oLog.Open(PathOf("CVI.txt").c_str()), nullptr);
    CNV::JobPropertiesC oProperties;
    oProperties.SetName(StringC(L"Stra\u00dfe"));
    oProperties.SetLinearUnit(CNV::UD_Mile);
    oLog.LogJobProperties(oProperties);
    // Only the file's name reaches the log; the check for "designs" below proves that its folders
    // do not.
    oLog.DesignFile(StringC(L"C:\\designs\\road.xml"));
    // DescribeError returns the text and also writes it to the log as an error, which is looked
    // for below.
    EXPECT_EQ(oLog.DescribeError(CNV::ErrorC(1)), StringC(StringC(14001, 29)));
    EXPECT_EQ(oLog.DescribeError(CNV::ErrorC(11)), StringC(14001, 143) + StringC(L" "));
    // Ends the log before its file is read, so nothing is still held back in a buffer.
    UTL::Log::DestroyInstance();
    const std::string strLog = Read("CVI.txt");
    EXPECT_EQ(strLog.find("old content"), std::string::npos);
    EXPECT_NE(strLog.find("] [INFO] Project: Stra\xC3\x9F" "e\n"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("] [INFO] Linear unit: ?\n"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("] [INFO] Angle unit: ?\n"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("road.xml\n"), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("designs"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("] [ERROR] " + StringC(14001, 29).ToUtf8() + "\n"), std::string::npos) << strLog;
    EXPECT_DOUBLE_EQ(UTL::GetUnitFactor(0), 1.0);
    EXPECT_DOUBLE_EQ(UTL::GetUnitFactor(9), 1.0);
    EXPECT_DOUBLE_EQ(UTL::GetUnitFactor(8), 1609.347219);
    // Zero counts as positive: it has the same sign as 5 but not as -1.
    EXPECT_TRUE(UTL::SameSign(0.0, 5.0));
    EXPECT_FALSE(UTL::SameSign(-1.0, 0.0));
}

TEST_F(ConverterCoreTest, TheDtmImportsLogCountsItsErrorsAndGivesTheUserTextOfEachError)
{
    UTL::Log::DestroyInstance();
    UTL::Log& oLog = UTL::Log::Instance();
    oLog.SetApplicationId(14002);
    ASSERT_NE(oLog.Open(PathOf("Meshin.log").c_str()), nullptr);
    oLog.Message(StringC(L"New DTM layer"));
    const StringC strWrite(14002, 15);
    const struct
    {
        CNV::ErrorC oError;
        StringC strUser;
        // Whether the error also goes to the log and adds to its count, besides the text returned
        // for the user.
        bool bLogged;
    } aCases[] = {
        {CNV::ErrorC(1, StringC(L"disk full")), strWrite + StringC(L" disk full"), true},
        {CNV::ErrorC(1), strWrite, true},
        {CNV::ErrorC(8, StringC(L"a.dxf, line 7")), StringC(L"The DXF file cannot be read: a.dxf, line 7"), false},
        {CNV::ErrorC(13, StringC(L"no EOF")), StringC(L"The DXF file is not valid: no EOF"), true},
        {CNV::ErrorC(6, StringC(L"a.dxf")), StringC(L"The DXF file cannot be read: a.dxf"), false},
        {CNV::ErrorC(7, StringC(L"a.dxf")), strWrite, false},
    };
    unsigned long ulErrors = 0;
    // The expected count runs 1, 2, 2, 3, 3, 3. Codes 8 and 6 tell the user which file cannot be
    // read but are not counted. Code 7 is not counted either, and its text leaves out the detail
    // "a.dxf".
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.strUser, oLog.FormatConverterError(oCase.oError)) << oCase.oError.GetCode();
        ulErrors += oCase.bLogged ? 1 : 0;
        EXPECT_EQ(ulErrors, oLog.GetErrorCount()) << oCase.oError.GetCode();
    }
    EXPECT_EQ(strWrite + StringC(L" locked"), oLog.FormatDatabaseError(ODM::DbErrorC(5, "locked")));
    // Without a database text nothing is appended, not even the blank.
    EXPECT_EQ(strWrite, oLog.FormatDatabaseError(ODM::DbErrorC(5, "")));
    // Both database errors count, the one without text too, which makes five.
    EXPECT_EQ(ulErrors + 2, oLog.GetErrorCount());
    UTL::Log::DestroyInstance();
    const std::string strLog = Read("Meshin.log");
    EXPECT_NE(strLog.find("] New DTM layer\n"), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("cannot be read"), std::string::npos) << "a failed read is the user's only";
    EXPECT_NE(strLog.find("] [ERROR] The DXF file is not valid: no EOF\n"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("] [ERROR] " + strWrite.ToUtf8() + " locked\n"), std::string::npos) << strLog;
    // The count belongs to the instance, so the one made after the destroy starts at zero.
    EXPECT_EQ(0u, UTL::Log::Instance().GetErrorCount()) << "a new log";
    UTL::Log::DestroyInstance();
}
} // namespace
