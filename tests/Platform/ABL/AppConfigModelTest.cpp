// The framework's configuration model: what addresses and describes its set.
#include "ABL/AppConfigModelC.h"

#include <gtest/gtest.h>

namespace
{
// Adds nothing of its own, so the tests see the behaviour of the base class alone.
class ItemsModelC : public ABL::AppConfigModelC
{
};

TEST(AppConfigModelTest, StartsUnloadedAndUnaddressed)
{
    ItemsModelC oModel;
    EXPECT_EQ(0, oModel.GetApplType());
    EXPECT_EQ(0u, oModel.GetConfigNumber());
    EXPECT_EQ(0u, oModel.GetVersionNumber());
    EXPECT_EQ(ABL::AppConfigModelC::SK_None, oModel.GetSensorKind());
    EXPECT_FALSE(oModel.IsLoaded());
    // PostLoad fails as long as the model is not marked as loaded; the next test sees it succeed
    // after SetLoaded(true).
    EXPECT_FALSE(oModel.PostLoad());
    EXPECT_TRUE(oModel.GetConfigSetName().IsEmpty());
    EXPECT_FALSE(oModel.IsLogEnabled());
}

// All values are set before the first is read back, so a setter that overwrites another's value is
// noticed.
TEST(AppConfigModelTest, KeepsWhatItIsGiven)
{
    ItemsModelC oModel;
    oModel.SetApplType(10040);
    oModel.SetConfigNumber(9);
    oModel.SetVersionNumber(4);
    oModel.SetName(StringC(L"Road Configuration"));
    oModel.SetSensorKind(ABL::AppConfigModelC::SK_GNSS);
    oModel.SetConfigSetName(StringC(L"Mask 1"));
    oModel.SetLogEnabled(true);
    oModel.SetLogFileName(StringC(L"a.log"));
    oModel.SetFormatFileName(StringC(L"a.frt"));
    oModel.SetLoaded(true);
    EXPECT_EQ(10040, oModel.GetApplType());
    EXPECT_EQ(9u, oModel.GetConfigNumber());
    EXPECT_EQ(4u, oModel.GetVersionNumber());
    EXPECT_EQ("Road Configuration", oModel.GetName().ToUtf8());
    EXPECT_EQ(ABL::AppConfigModelC::SK_GNSS, oModel.GetSensorKind());
    EXPECT_EQ("Mask 1", oModel.GetConfigSetName().ToUtf8());
    EXPECT_TRUE(oModel.IsLogEnabled());
    EXPECT_EQ("a.log", oModel.GetLogFileName().ToUtf8());
    EXPECT_EQ("a.frt", oModel.GetFormatFileName().ToUtf8());
    EXPECT_TRUE(oModel.PostLoad());
}

class CountingObserverC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long) override { m_lLast = lEventId; }
    // Starts at 0, which differs from the expected event id, so a notification that never arrives
    // fails the test.
    long m_lLast = 0;
};

TEST(AppConfigModelTest, OneNotifierForEveryModel)
{
    CountingObserverC oObserver;
    // Two calls must yield the same object; no model is needed to reach it.
    EXPECT_EQ(&ABL::AppConfigModelC::GetConfigNotifier(), &ABL::AppConfigModelC::GetConfigNotifier());
    ABL::AppConfigModelC::GetConfigNotifier().Attach(&oObserver);
    ABL::AppConfigModelC::GetConfigNotifier().Notify(ABL::AppConfigModelC::NOTIFY_ReloadConfig);
    // Pins the numeric value of the reload event as well as its delivery.
    EXPECT_EQ(0xFFFE, oObserver.m_lLast);
    // The notifier outlives this test while the observer is a local, so it must be detached before
    // it goes out of scope.
    ABL::AppConfigModelC::GetConfigNotifier().Detach(&oObserver);
}
} // namespace
