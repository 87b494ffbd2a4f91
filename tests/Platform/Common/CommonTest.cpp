#include "Common/StringC.h"
#include "Common/TextDatabaseC.h"
#include "OBS/SubjectC.h"
#include "UTL/RefCounterC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

TEST(StringC, Utf8RoundTripKeepsNonAsciiText)
{
    const StringC str(L"Böschung Ø 3 m²");
    EXPECT_EQ(StringC::FromUtf8(str.ToUtf8()), str);
    EXPECT_EQ(StringC(L"ä").ToUtf8(), "\xC3\xA4");
}

TEST(StringC, BrokenUtf8BecomesReplacementCharacter)
{
    EXPECT_EQ(StringC::FromUtf8("a\xC3").Std(), std::wstring(L"a\uFFFD"));
}

TEST(StringC, FormatAndTrim)
{
    EXPECT_EQ(StringC::Format(L"%s: %d %hs %%", L"Job", 7, "ok"), StringC(L"Job: 7 ok %"));
    StringC str(L"  padded \t");
    EXPECT_EQ(str.Trim(), StringC(L"padded"));
}

TEST(TextDatabase, TokenTextsAndPlaceholderForMissingText)
{
    const auto path = std::filesystem::temp_directory_path() / "field_texts_test.txt";
    {
        std::ofstream out(path);
        out << "# comment\n10040\t308\tCould not load %s\n0\t5254\tnone\nbroken line\n";
    }
    TextDatabaseC& db = TextDatabaseC::Instance();
    db.Clear();
    ASSERT_TRUE(db.LoadFile(path.string()));
    EXPECT_EQ(StringC(10040, 308), StringC(L"Could not load %s"));
    EXPECT_EQ(StringC(0, 5254), StringC(L"none"));
    EXPECT_EQ(StringC(10040, 9999), StringC(L"[10040:9999]"));
    StringC str;
    EXPECT_FALSE(str.LoadTxt(10040, 1));
    EXPECT_EQ(str, StringC(L"[10040:1]"));
    std::filesystem::remove(path);
}

TEST(Report, VerifyReportsOnlyFalseExpressionsAndGoesOn)
{
    UTL::ClearAssertionReports();
    UTL::SetReportSink([](const std::string&) {});
    int n = 0;
    EXPECT_TRUE(UTL_VERIFY(++n == 1));
    EXPECT_FALSE(UTL_VERIFY(++n == 5));
    EXPECT_EQ(n, 2);
    ASSERT_EQ(UTL::GetAssertionCount(), 1u);
    EXPECT_EQ(UTL::GetAssertionReports()[0].strExpression, "++n == 5");
    UTL::SetReportSink(nullptr);
}

namespace
{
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
    subject.Attach(&second);
    subject.Notify(5007, 1);
    subject.Notify(5010, 0);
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
    subject.Notify(1);
}

TEST(RefCounter, LastReleaseDeletes)
{
    bool bDeleted = false;
    auto* po = new TrackedC(&bDeleted);
    po->AddRef();
    po->AddRef();
    po->Release();
    EXPECT_FALSE(bDeleted);
    po->Release();
    EXPECT_TRUE(bDeleted);
}
