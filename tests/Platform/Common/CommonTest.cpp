/*
 * Checks the basic helpers the platform builds on: text conversion and formatting, JSON output,
 * the token text table, reports and logging, observers and reference counting. Many tests run a
 * table of inputs and expected results through one call. The text table, the report sink, the log
 * level and the assertion list are shared by the whole process, so tests clear or set them first
 * and take their own sink away before the data it writes to goes out of scope.
 */
#include "Common/StringC.h"
#include "Common/TextDatabaseC.h"
#include "OBS/SubjectC.h"
#include "UTL/JsonText.h"
#include "UTL/RefCounterC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>
#include <vector>

TEST(StringC, Utf8RoundTripKeepsNonAsciiText)
{
    const StringC str(L"Böschung Ø 3 m²");
    EXPECT_EQ(StringC::FromUtf8(str.ToUtf8()), str);
    // U+00E4 needs two bytes in UTF-8: the lead byte C3 carries the upper bits and A4 the lower
    // six.
    EXPECT_EQ(StringC(L"ä").ToUtf8(), "\xC3\xA4");
}

TEST(StringC, BrokenUtf8BecomesReplacementCharacter)
{
    // C3 announces a second byte that never comes. The a before it is kept, and the broken end
    // becomes a single U+FFFD.
    EXPECT_EQ(StringC::FromUtf8("a\xC3").Std(), std::wstring(L"a\uFFFD"));
}

TEST(StringC, IsUtf8TellsWellFormedTextFromAnyOtherBytes)
{
    // Some literals are split, as in \x9F followed by a separate "e", because a hex escape takes
    // in every hex digit after it and would swallow the letter. The last row encodes 0x110000, one
    // past the highest Unicode code point.
    const struct
    {
        const char* pszBytes;
        bool bUtf8;
    } aCases[] = {
        {"", true},
        {"Stra\xC3\x9F" "e \xF0\x9F\x9A\xA7", true},
        {"\xEF\xBF\xBD", true}, // the replacement character itself
        {"a\xC3", false},         // cut short
        {"\xC3(b", false},
        {"\x80x", false},         // a stray continuation byte
        {"\xFF", false},
        {"a\xC0\xAF" "b", false}, // an overlong '/'
        {"\xED\xA0\x80", false}, // a surrogate
        {"\xF4\x90\x80\x80", false},
    };
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.bUtf8, StringC::IsUtf8(oCase.pszBytes)) << oCase.pszBytes;
    }
}

TEST(StringC, FormatAndTrim)
{
    // In this format %s takes a wide text and %hs a narrow one, on every platform.
    EXPECT_EQ(StringC::Format(L"%s: %d %hs %%", L"Job", 7, "ok"), StringC(L"Job: 7 ok %"));
    StringC str(L"  padded \t");
    EXPECT_EQ(str.Trim(), StringC(L"padded"));
}

// Narrow texts are UTF-8 and keep every character, whatever the C library's locale.
TEST(StringC, FormatKeepsEveryCharacterOfItsArguments)
{
    const std::string strLong(5000, 'x');
    // Rows worth knowing: %hd cuts 70000 to 16 bits, 70000 - 65536 = 4464. A star takes its width
    // from the arguments, so 4, 7 gives 7 in four columns. An unknown conversion such as %y is
    // copied and uses up no argument, so the %d after it still gets 3. A lone % at the end stays,
    // and a null narrow text prints as (null).
    const struct
    {
        StringC strFormatted;
        std::wstring strExpected;
    } aCases[] = {
        {StringC::Format(L"%hs (%ld)", "cannot open /data/Stra\xC3\x9F" "e Nord.tdb", 14L),
         L"cannot open /data/Straße Nord.tdb (14)"},
        {StringC::Format(L"%s|%ls|%hs", L"Ø 3 m²", L"Weiß", "\xE2\x82\xAC"), L"Ø 3 m²|Weiß|€"},
        {StringC::Format(L"[%5s][%-5hs][%.2s][%*d][%-*d]", L"ab", "cd", L"efgh", 4, 7, 3, 8), L"[   ab][cd   ][ef][   7][8  ]"},
        {StringC::Format(L"%c%hc%lc", L'ß', 'a', L'€'), L"ßa€"},
        {StringC::Format(L"%05.1f %e %g %x %lu %lld %hd", 3.14159, 1.5e10, 0.25, 255u, 4000000000ul, -5ll, 70000),
         L"003.1 1.500000e+10 0.25 ff 4000000000 -5 4464"},
        {StringC::Format(L"%hs", "bad \xFF byte"), L"bad \uFFFD byte"},
        {StringC::Format(L"%hs", nullptr), L"(null)"},
        {StringC::Format(L"%hs%%", strLong.c_str()), std::wstring(5000, L'x') + L"%"},
        {StringC::Format(L"%.400f", 1e300).Mid(0, 4), L"1000"},
        {StringC::Format(L"100%"), L"100%"},
        {StringC::Format(L"%y and %d", 3), L"%y and 3"},
    };
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.strExpected, oCase.strFormatted.Std());
    }
}

TEST(JsonText, EveryStringIsEscapedAndValidUtf8)
{
    const struct
    {
        // A std::string and not a pointer, because one row holds a zero byte, at which a C string
        // would end.
        std::string strText;
        const char* pszJson;
    } aCases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {std::string("\x1b[A\x01\x7f", 5) + std::string(1, '\0'), "\"\\u001b[A\\u0001\\u007f\\u0000\""},
        {"Stra\xC3\x9F" "e", "\"Stra\xC3\x9F" "e\""},
        {"bad \xFF\xC3", "\"bad \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"", "\"\""},
    };
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.pszJson, UTL::JsonQuote(oCase.strText));
    }
}

TEST(JsonText, NumbersReadBackExactlyAndNonFiniteIsNull)
{
    // Each number is written with just the digits needed to read the same double back, so 0.1
    // stays 0.1. JSON has no notation for NaN or infinity, hence null.
    const struct
    {
        double dValue;
        const char* pszJson;
    } aCases[] = {{0.0, "0"}, {-12.5, "-12.5"}, {0.1, "0.1"}, {1.5707963267948966, "1.5707963267948966"},
                  {1e300, "1e+300"}, {std::nan(""), "null"}, {-HUGE_VAL, "null"}};
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.pszJson, UTL::JsonNumber(oCase.dValue)) << oCase.pszJson;
    }
}

// Two texts for one token would show one screen's words on another, whichever file loads last.
TEST(TextDatabase, TheShippedTextsGiveEachTokenOneText)
{
    // Maps the two token fields of a line to the file and line where they were first seen.
    std::map<std::pair<std::string, std::string>, std::string> mapSeen;
    for (const auto& oEntry : std::filesystem::directory_iterator(FIELD_TEXT_DIR))
    {
        std::ifstream in(oEntry.path());
        std::string strLine;
        for (int nLine = 1; std::getline(in, strLine); ++nLine)
        {
            // A text line is two token fields and the text, parted by tabs. In "10040, tab, 308,
            // tab, Could" the tabs are at 5 and 9, so the second field starts at 6 and has 9 - 5 -
            // 1 = 3 characters. Lines without two tabs are passed over, as are comments.
            const size_t nFirst = strLine.find('\t');
            const size_t nSecond = nFirst == std::string::npos ? nFirst : strLine.find('\t', nFirst + 1);
            if (strLine.empty() || strLine[0] == '#' || nSecond == std::string::npos)
            {
                continue;
            }
            const std::string strWhere = oEntry.path().filename().string() + ":" + std::to_string(nLine);
            // When the key is already there, emplace changes nothing and returns the existing
            // entry, so the message can name both places.
            const auto [it, bNew] =
                mapSeen.emplace(std::make_pair(strLine.substr(0, nFirst), strLine.substr(nFirst + 1, nSecond - nFirst - 1)), strWhere);
            EXPECT_TRUE(bNew) << strWhere << " repeats " << it->second;
        }
    }
    // A folder without any text line would otherwise pass with nothing compared.
    EXPECT_FALSE(mapSeen.empty());
}

TEST(TextDatabase, TokenTextsAndPlaceholderForMissingText)
{
    const auto path = std::filesystem::temp_directory_path() / ("field_texts_test-" + std::to_string(::getpid()) + ".txt");
    {
        // The inner block closes the stream, so the whole text is on disk before LoadFile reads
        // it.
        std::ofstream out(path);
        out << "# comment\n10040\t308\tCould not load %s\n0\t5254\tnone\nbroken line\n";
    }
    TextDatabaseC& db = TextDatabaseC::Instance();
    // The table is a singleton and may hold texts from earlier loads, which could answer the
    // lookups below.
    db.Clear();
    // The comment and the line without tabs are skipped and do not make the load fail.
    ASSERT_TRUE(db.LoadFile(path.string()));
    EXPECT_EQ(StringC(10040, 308), StringC(L"Could not load %s"));
    EXPECT_EQ(StringC(0, 5254), StringC(L"none"));
    EXPECT_EQ(StringC(10040, 9999), StringC(L"[10040:9999]"));
    StringC str;
    // LoadTxt reports the missing text by its result and still fills the string with the
    // placeholder, so a screen shows which token is missing.
    EXPECT_FALSE(str.LoadTxt(10040, 1));
    EXPECT_EQ(str, StringC(L"[10040:1]"));
    std::filesystem::remove(path);
}

TEST(Report, VerifyReportsOnlyFalseExpressionsAndGoesOn)
{
    UTL::ClearAssertionReports();
    UTL::SetReportSink([](const std::string&) {});
    int n = 0;
    // The macro gives back the value of its expression and must evaluate it exactly once, as
    // callers put calls with side effects in it. Two uses therefore leave n at 2.
    EXPECT_TRUE(UTL_VERIFY(++n == 1));
    EXPECT_FALSE(UTL_VERIFY(++n == 5));
    EXPECT_EQ(n, 2);
    ASSERT_EQ(UTL::GetAssertionCount(), 1u);
    EXPECT_EQ(UTL::GetAssertionReports()[0].strExpression, "++n == 5");
    UTL::SetReportSink(nullptr);
}

// Reports name the source file by its place in the tree, not by where it was built.
TEST(Report, SourceFilesAreNamedRelativeToTheTree)
{
    std::vector<std::string> vstrLines;
    // The sink holds a reference to vstrLines and has to be taken out before the vector is
    // destroyed at the end of the test.
    UTL::SetReportSink([&](const std::string& strLine) { vstrLines.push_back(strLine); });
    UTL::ClearAssertionReports();
    UTL_LOG(UTL::LOG_Info, "here");
    UTL_ASSERT_TEXT("false");
    UTL::SetReportSink(nullptr);
    ASSERT_EQ(2u, vstrLines.size());
    // Log lines give the place in brackets and assertion lines after the word at, so the two
    // searches differ.
    EXPECT_NE(std::string::npos, vstrLines[0].find("(tests/Platform/Common/CommonTest.cpp:")) << vstrLines[0];
    EXPECT_NE(std::string::npos, vstrLines[1].find(" at tests/Platform/Common/CommonTest.cpp:")) << vstrLines[1];
    EXPECT_EQ("tests/Platform/Common/CommonTest.cpp", UTL::GetAssertionReports()[0].strFile);
    UTL::ClearAssertionReports();
}

// Debug lines reach the log only at the debug level; warnings and errors (and the
// numbered levels above them) at every level.
TEST(Report, TheLogLevelKeepsDebugLinesOutUntilAskedFor)
{
    std::vector<std::string> vstrLines;
    UTL::SetReportSink([&](const std::string& strLine) { vstrLines.push_back(strLine); });
    // The count runs on for the whole process, so only its growth is compared.
    const unsigned long ulLogs = UTL::GetLogCount();
    EXPECT_EQ(UTL::LOG_Info, UTL::GetLogLevel());
    // Writes five lines, of which the debug line comes first. The level set before each call
    // decides how many get through.
    const auto Write = [] {
        UTL_LOG(UTL::LOG_Debug, "chatter");
        UTL_LOG(UTL::LOG_Info, "note");
        UTL_LOG(UTL::LOG_Warning, "warning");
        UTL_LOG(UTL::LOG_Error, "error");
        UTL_LOG(6, "database error");
    };
    Write();
    EXPECT_EQ(4u, vstrLines.size());
    EXPECT_EQ(ulLogs + 4, UTL::GetLogCount());
    UTL::SetLogLevel(UTL::LOG_Error);
    Write();
    // The error level still lets three lines through: warning, error and the one numbered 6. That
    // makes 4 + 3 = 7.
    EXPECT_EQ(7u, vstrLines.size());
    UTL::SetLogLevel(UTL::LOG_Debug);
    Write();
    // The level is put back before the assertions, so a failing one cannot leave later tests with
    // debug output.
    UTL::SetLogLevel(UTL::LOG_Info);
    UTL::SetReportSink(nullptr);
    ASSERT_EQ(12u, vstrLines.size());
    // The debug level adds all five lines, 7 + 5 = 12, and index 7 is the first of them. An rfind
    // that may only start at 0 tests whether the line begins with the text.
    EXPECT_EQ(0u, vstrLines[7].rfind("LOG [DEBUG] chatter", 0)) << vstrLines[7];
    for (size_t n = 0; n < 7; ++n)
    {
        EXPECT_EQ(std::string::npos, vstrLines[n].find("chatter")) << vstrLines[n];
    }
}

namespace
{
// Records each event it hears. With poDetachFrom set it also leaves that subject from inside
// Execute, while the subject is still going through its observers.
struct CountingObserverC : OBS::CommandC
{
    std::vector<std::pair<long, long>> events;
    OBS::SubjectC* poDetachFrom = nullptr;
    void Execute(long lEvent, long lArg) override
    {
        events.emplace_back(lEvent, lArg);
        if (poDetachFrom)
        {
            poDetachFrom->Detach(this);
        }
    }
};

// Sets a flag of the caller when it is destroyed, so a test can see the deletion without touching
// the freed object. The flag has to outlive the object.
struct TrackedC : UTL::RefCounterC
{
    bool* pbDeleted;
    explicit TrackedC(bool* pb) : pbDeleted(pb) {}
    ~TrackedC() override { *pbDeleted = true; }
};
} // namespace

TEST(Subject, ObserversHearEventsAndMayLeaveDuringNotify)
{
    OBS::SubjectC subject;
    CountingObserverC first, second;
    first.poDetachFrom = &subject;
    subject.Attach(&first);
    subject.Attach(&second);
    // The second attach of the same observer changes nothing: it hears each event once and counts
    // as one observer.
    subject.Attach(&second);
    subject.Notify(5007, 1);
    subject.Notify(5010, 0);
    // The first observer left during event 5007 and misses 5010. Its leaving must not make the
    // loop skip the second, which hears both.
    EXPECT_EQ(first.events.size(), 1u);
    ASSERT_EQ(second.events.size(), 2u);
    EXPECT_EQ(second.events[0], std::make_pair(5007L, 1L));
    EXPECT_EQ(subject.GetObserverCount(), 1u);
}

TEST(Subject, DestroyedObserverIsForgotten)
{
    OBS::SubjectC subject;
    {
        CountingObserverC temporary;
        subject.Attach(&temporary);
    }
    EXPECT_EQ(subject.GetObserverCount(), 0u);
    // Would call into the destroyed observer if the subject still had it listed.
    subject.Notify(1);
}

// A subject freed first (its library unloaded) is forgotten by its observers, which can
// still ask whether they are attached without reaching it.
TEST(Subject, DestroyedSubjectIsForgotten)
{
    CountingObserverC observer;
    auto* poSubject = new OBS::SubjectC();
    poSubject->Attach(&observer);
    EXPECT_TRUE(observer.IsAttachedTo(poSubject));
    delete poSubject;
    EXPECT_FALSE(observer.IsAttachedTo(poSubject));
}

TEST(RefCounter, LastReleaseDeletes)
{
    bool bDeleted = false;
    auto* po = new TrackedC(&bDeleted);
    // A new object starts at zero references, so the two AddRef calls need two releases, and only
    // the second deletes it.
    po->AddRef();
    po->AddRef();
    po->Release();
    EXPECT_FALSE(bDeleted);
    po->Release();
    EXPECT_TRUE(bDeleted);
}
