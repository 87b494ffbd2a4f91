// The point-id model and a survey model that continues from another one.
#include "ABL/SurveyModelDelegatorC.h"

#include <gtest/gtest.h>

namespace
{
using ABL::SurveyModelDelegatorC;

// Heap models held with one reference, as controllers hold them.
struct ContinuedModelsTest : ::testing::Test
{
    // The fixture owns the one reference taken here. Tests borrow the returned pointer and must
    // not release it themselves.
    SurveyModelDelegatorC* New()
    {
        auto* poModel = new SurveyModelDelegatorC();
        poModel->AddRef();
        m_vpModels.push_back(poModel);
        return poModel;
    }
    // Works in two passes. All links are cut first, because a model that another continues from
    // carries an extra reference: in a chain where C continues from B and B from A, the counts are
    // A 2, B 2, C 1. After the first pass each must be 1, so the check below finds any reference
    // that was leaked or dropped twice.
    void TearDown() override
    {
        for (auto it = m_vpModels.rbegin(); it != m_vpModels.rend(); ++it)
        {
            (*it)->ContinueFrom(nullptr);
        }
        for (SurveyModelDelegatorC* poModel : m_vpModels)
        {
            EXPECT_EQ(1, poModel->GetRefCount());
            poModel->Release();
        }
    }
    std::vector<SurveyModelDelegatorC*> m_vpModels;
};

TEST_F(ContinuedModelsTest, AContinuingModelReadsAndWritesTheOthersIdAndAnnotationButKeepsItsMeasurement)
{
    SurveyModelDelegatorC* poFirst = New();
    SurveyModelDelegatorC* poSecond = New();
    poFirst->SetPointId(StringC(L"P7"));
    poFirst->SetPointAnnotation(StringC(L"kerb"));
    // Gives the second model an id of its own before it is linked, so the test can show that
    // linking hides this value without overwriting it.
    poSecond->SetPointId(StringC(L"X1"));
    TPI::MeasDataC oRecord;
    oRecord.m_nSensorValue = 5;
    poFirst->SetCurrentRecord(oRecord);

    ASSERT_TRUE(poSecond->ContinueFrom(poFirst));
    // One reference is the fixture's, the other is held by the continuing model.
    EXPECT_EQ(2, poFirst->GetRefCount());
    EXPECT_EQ(StringC(L"P7"), poSecond->GetPointId());
    EXPECT_EQ(StringC(L"kerb"), poSecond->GetPointAnnotation());
    // The first model has a current record, but the measurement is not shared.
    EXPECT_FALSE(poSecond->HasCurrentRecord());

    // Writes through the continuing model land in the first one; its own X1 stays as it was and
    // reappears once the link is cut.
    poSecond->SetPointId(StringC(L"P8"));
    poSecond->SetPointAnnotation(StringC(L"wall"));
    EXPECT_EQ(StringC(L"P8"), poFirst->GetPointId());
    EXPECT_EQ(StringC(L"wall"), poFirst->GetPointAnnotation());

    // Continuing from none gives the model its own values back, untouched meanwhile.
    ASSERT_TRUE(poSecond->ContinueFrom(nullptr));
    EXPECT_EQ(1, poFirst->GetRefCount());
    EXPECT_EQ(StringC(L"X1"), poSecond->GetPointId());
    EXPECT_EQ(StringC(), poSecond->GetPointAnnotation());
}

class StoredCounterC : public OBS::ObserverC
{
public:
    // The comparison adds 1 for a stored point and 0 for any other event.
    void OnNotify(OBS::SubjectC*, long lEventId, long) override { m_nStored += lEventId == ABL::SurveyModelC::EVT_PointStored; }
    int m_nStored = 0;
};

// What the application gave the model continued from holds for the continuing model: a
// point this one stores reaches the application's observer and is the other's last point,
// and its keys, options, preset and records writer are the application's, set through
// either model.
TEST_F(ContinuedModelsTest, AContinuingModelSharesWhatTheApplicationGaveTheOther)
{
    SurveyModelDelegatorC* poApplications = New();
    SurveyModelDelegatorC* poSwitched = New();
    StoredCounterC oObserver;
    // Attached to the first model only, so a count of 1 later proves that the second model's
    // notification was passed on.
    poApplications->GetStoredNotifier().Attach(&oObserver);
    poApplications->SetModeKey(GUI::FKeyDef{StringC(L"MODE"), 0xFFFF, true, nullptr}, 101);
    poApplications->SetEndKey(GUI::FKeyDef{StringC(L"END"), 0xFFFF, true, nullptr}, 103);
    poApplications->SetOptionWord(0x3000);
    bool bWritten = false;
    poApplications->SetRecordsWriter([&bWritten](const ODM::DbObjectC&) { return bWritten = true; });
    ASSERT_TRUE(poSwitched->ContinueFrom(poApplications));

    EXPECT_EQ(101, poSwitched->GetModeKeyId());
    EXPECT_EQ(StringC(L"MODE"), poSwitched->GetModeKey().strLable);
    EXPECT_EQ(103, poSwitched->GetEndKeyId());
    EXPECT_EQ(0x3000UL, poSwitched->GetOptionWord());
    // Fatal on purpose: the next line calls the writer, which must not be empty.
    ASSERT_TRUE(poSwitched->GetRecordsWriter());
    poSwitched->GetRecordsWriter()(ODM::DbObjectC());
    EXPECT_TRUE(bWritten);
    // The opposite direction: set through the continuing model, read from the other.
    poSwitched->SetCodePreset(StringC(L"TOE"), 3);
    EXPECT_EQ(StringC(L"TOE"), poApplications->GetCodePreset());

    const ODM::DbObjectC oPoint(nullptr, ODM::OK_Point, 42);
    poSwitched->NotifyPointStored(oPoint, StringC(L"TOE"));
    EXPECT_EQ(1, oObserver.m_nStored);
    EXPECT_EQ(oPoint, poApplications->GetStoredPoint());
    StringC strCode;
    poApplications->GetLastCode(strCode);
    EXPECT_EQ(StringC(L"TOE"), strCode);
    // The observer is a local, while the models live on until TearDown, so it must be detached
    // before it goes out of scope.
    poApplications->GetStoredNotifier().Detach(&oObserver);

    // Alone again the model has its own, untouched meanwhile.
    ASSERT_TRUE(poSwitched->ContinueFrom(nullptr));
    EXPECT_EQ(0, poSwitched->GetModeKeyId());
    EXPECT_FALSE(poSwitched->GetRecordsWriter());
    // The point was reported through this model but recorded in the other, so its own stored point
    // is still null.
    EXPECT_TRUE(poSwitched->GetStoredPoint().IsNull());
}

TEST_F(ContinuedModelsTest, AChainReachesItsEndAndAChainClosingOnItselfIsRefused)
{
    SurveyModelDelegatorC* poA = New();
    SurveyModelDelegatorC* poB = New();
    SurveyModelDelegatorC* poC = New();
    poA->SetPointId(StringC(L"A"));
    ASSERT_TRUE(poB->ContinueFrom(poA));
    ASSERT_TRUE(poC->ContinueFrom(poB));
    EXPECT_EQ(StringC(L"A"), poC->GetPointId());

    struct CaseS
    {
        const char* pszName;
        SurveyModelDelegatorC* poModel;
        SurveyModelDelegatorC* poOther;
        SurveyModelDelegatorC* poKept;
    };
    // C continues from B and B from A, so each of these links would close a loop and leave a
    // lookup without an end to reach. In the last row B already continues from A, and the refused
    // call must leave that link in place.
    const CaseS aCases[] = {{"itself", poA, poA, nullptr}, {"through one", poA, poB, nullptr},
                            {"through two", poA, poC, nullptr}, {"its own delegate's", poB, poC, poA}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        EXPECT_FALSE(oCase.poModel->ContinueFrom(oCase.poOther));
        EXPECT_EQ(oCase.poKept, oCase.poModel->GetContinuedModel());
    }
    EXPECT_EQ(StringC(L"A"), poC->GetPointId());
    // The fixture's reference and B's link; the refused attempts must not leave one behind.
    EXPECT_EQ(2, poA->GetRefCount());
}

TEST_F(ContinuedModelsTest, ReplacingTheModelContinuedFromReleasesTheOldOne)
{
    SurveyModelDelegatorC* poOld = New();
    SurveyModelDelegatorC* poNew = New();
    SurveyModelDelegatorC* poModel = New();
    poNew->SetPointId(StringC(L"N"));
    ASSERT_TRUE(poModel->ContinueFrom(poOld));
    // Switches straight from one model to the other, without continuing from null in between. The
    // old link's reference must still be given back, so poOld falls from 2 to 1 while poNew rises
    // to 2.
    ASSERT_TRUE(poModel->ContinueFrom(poNew));
    EXPECT_EQ(1, poOld->GetRefCount());
    EXPECT_EQ(2, poNew->GetRefCount());
    EXPECT_EQ(StringC(L"N"), poModel->GetPointId());
}

// Does without the fixture, whose TearDown would cut the link and release the model itself, hiding
// what destruction does.
TEST(SurveyModelDelegatorTest, ADestroyedModelReleasesTheModelItContinuedFrom)
{
    auto* poOther = new SurveyModelDelegatorC();
    poOther->AddRef();
    auto* poModel = new SurveyModelDelegatorC();
    poModel->AddRef();
    ASSERT_TRUE(poModel->ContinueFrom(poOther));
    // This is the model's only reference, so Release destroys it while it is still linked.
    // Destruction has to give back its hold on poOther, whose count falls from 2 to 1.
    poModel->Release();
    EXPECT_EQ(1, poOther->GetRefCount());
    poOther->Release();
}
} // namespace
