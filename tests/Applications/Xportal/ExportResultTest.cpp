// The export run's reaction to each result a writer can give, through a writer that answers
// what it is told to, with the files and the writer's state as the run leaves them.
#include "PlaintabFixture.h"

#include "EXP/JbxConverterC.h"
#include "EXP_LxmlController.h"
#include "EXP_LxmlModel.h"

#include "Common/TextDatabaseC.h"

namespace
{
// Replaces the writer of an export run by one that returns a given result at once. The test hands
// result and counter to the controller, the controller's CreateConverter passes them to the
// writer, and RunExport then reacts to the result as it would to a real one. What is compared is
// the message boxes, the number of resets, the reports and whether the application still runs.
class ScriptedConverterC : public EXP::JbxConverterC
{
public:
    // The counter is the test's own variable, held by reference, so the resets can be read there
    // after the run.
    ScriptedConverterC(EXP::BaseConfigC& oConfig, long lResult, int& nResets)
        : EXP::JbxConverterC(oConfig), m_lResult(lResult), m_nResets(nResets)
    {
    }
    long Run() override { return m_lResult; }
    void Reset() override { ++m_nResets; }

private:
    long m_lResult;
    int& m_nResets;
};

class ScriptedControllerC : public EXP::LxmlControllerC
{
public:
    ScriptedControllerC(EXP::LxmlModelC* poModel, long lResult, int& nResets)
        : EXP::LxmlControllerC(poModel), m_lResult(lResult), m_nResets(nResets)
    {
    }

protected:
    // The one step that differs from the real controller; everything after the writer's result is
    // the inherited code.
    std::unique_ptr<EXP::JbxConverterC> CreateConverter() override
    {
        return std::make_unique<ScriptedConverterC>(GetConverterConfig(), m_lResult, m_nResets);
    }

private:
    long m_lResult;
    int& m_nResets;
};

class ExportResultTest : public PlaintabFixture
{
protected:
    void SetUp() override
    {
        PlaintabFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        StorePoint(L"P1", 1000.5, 2000.25, 10.125, L"TREE");
        m_poDb->Close();
    }
};

TEST_F(ExportResultTest, EachResultIsToldOrEndsTheRunQuietly)
{
    struct CaseS
    {
        long lResult;
        std::vector<unsigned short> vunAnswers;
        std::vector<long> vlBoxes; // the message numbers shown
        int nResets;
        bool bStays;
        unsigned long ulAssertions = 0; // a result no writer should give is reported
    };
    // 8001 asks whether to go on: Yes resets the writer and stays, No ends the application without
    // a reset. 8009 and 8019 reset without a word, and 8018 ends without one. The last two are
    // unexpected results; the box number has 16 bits, so 70000 appears as 70000 - 65536 = 4464.
    const std::vector<CaseS> vecCases = {
        {8001, {ANSWER_Yes}, {8001}, 1, true},
        {8001, {ANSWER_No}, {8001}, 0, false},
        {8003, {}, {8003}, 0, true},
        {8007, {}, {8007}, 0, true},
        {8009, {}, {}, 1, true},
        {8010, {}, {8010}, 0, true},
        {8018, {}, {}, 0, false},
        {8019, {}, {}, 1, true},
        {-1, {}, {-1}, 0, true, 1},
        {70000, {}, {4464}, 0, true, 1},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.lResult);
        // A case that stays leaves its application running, so it is removed before the next one
        // starts.
        GUI::AppManagerC::Instance().DeleteApplications();
        auto* poModel = new EXP::LxmlModelC();
        auto* poApplication = new GUI::ApplicationC();
        int nResets = 0;
        auto* poExport = new ScriptedControllerC(poModel, oCase.lResult, nResets);
        ASSERT_TRUE(poApplication->AddController(1, poExport, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 14052);
        GUI::AppManagerC::Instance().DispatchEvents();
        // Cleared after the start, so that what is compared comes from the run alone.
        m_vlBoxes.clear();
        m_vunAnswers = oCase.vunAnswers;
        UTL::ClearAssertionReports();
        poExport->RunExport();
        // Lets a requested end take effect before the application is asked whether it still runs.
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(oCase.vlBoxes, m_vlBoxes);
        // The comparison above does not stop the test, and back() on an empty list would be
        // undefined.
        if (oCase.ulAssertions != 0 && !m_vlBoxes.empty())
        {
            // The text repeats the number as shown, so for 70000 it also says 4464.
            EXPECT_EQ("Unexpected termination " + std::to_string(m_vlBoxes.back()), m_vstrBoxTexts.back());
        }
        EXPECT_EQ(oCase.nResets, nResets);
        EXPECT_EQ(oCase.bStays, GUI::AppManagerC::Instance().HasRunningApplication());
        EXPECT_EQ(oCase.ulAssertions, UTL::GetAssertionCount());
        UTL::ClearAssertionReports();
    }
}
} // namespace
