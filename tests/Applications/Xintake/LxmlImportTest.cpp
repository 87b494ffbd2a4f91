// The LandXML import's F1: the checks before any run, the runs in their order into the data
// job, the named jobs, the design job and a new DTM job, their failures with their messages,
// and the summary.
#include "XintakeFixture.h"

#include "IMP_LxmlController.h"
#include "IMP_LxmlDialog.h"
#include "IMP_LxmlModel.h"

#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/JobInfoC.h"

#include <memory>
#include <stdexcept>

namespace
{
using Dialog = IMP::LxmlDialogC;
using ConverterI = LandXmlToJbX::ConverterI;

// Two alignments and one surface with a single triangle. The summary test counts from this text:
// the alignments become 2 lines in the data job and 2 alignments in the design job, and the
// surface becomes 1 surface and 1 terrain model. Its three points belong to the surface, so the
// summary still says 0 points.
const std::string SITE_XML =
    "<?xml version=\"1.0\"?>\r\n<LandXML version=\"1.1\">\r\n<Units><Metric linearUnit=\"meter\"/></Units>\r\n"
    "<Alignments>\r\n"
    "<Alignment name=\"CL\"><CoordGeom><Line><Start>0 0</Start><End>0 100</End></Line></CoordGeom></Alignment>\r\n"
    "<Alignment name=\"R1\"><CoordGeom><Line><Start>-3.5 0</Start><End>-3.5 100</End></Line></CoordGeom>"
    "</Alignment>\r\n</Alignments>\r\n"
    "<Surfaces><Surface name=\"EG\"><Definition surfType=\"TIN\"><Pnts>"
    "<P id=\"1\">0 0 10</P><P id=\"2\">0 10 11</P><P id=\"3\">10 0 12</P></Pnts>"
    "<Faces><F>1 2 3</F></Faces></Definition></Surface></Surfaces>\r\n"
    "</LandXML>\r\n";

// A converter of the test's making: the named jobs it finds, what it writes into each job
// assigned, and how its conversion ends.
class FakeConverterC : public ConverterI
{
public:
    // Counts instead of deleting, because the fake lives on the test's stack and is read after the
    // import has let it go.
    void Release() override { ++m_nReleased; }
    void SetInputFile(const char* pszPath) override { m_strPath = pszPath; }
    void SetTargetJob(ODM::DbDatabaseC* poDatabase, const wchar_t*) override { m_poTarget = poDatabase; }
    bool Convert() override
    {
        if (m_poProgress != nullptr)
            m_poProgress->Begin(0, m_nKind);
        for (const auto& [strName, poDatabase] : m_vecAssigned)
        {
            // A null database stands for a name the import passed over: nothing is written and
            // nothing is counted for it.
            if (poDatabase == nullptr)
                continue;
            ODM::DbPointS oPoint;
            oPoint.m_strId = L"N1";
            poDatabase->StorePoint(oPoint);
            // The jobs written need SetProgress to have been called before. One element of type 0
            // and one of type 1 are reported per job, which the named jobs test finds again as 1
            // point in the summary.
            m_poProgress->Notify(0, 100);
            m_poProgress->Notify(1, 100);
        }
        // Thrown only after the points are stored, so a failing run has already written into its
        // jobs. The tests of failed runs rely on this to show that such writes do not reach the
        // jobs the user sees.
        if (!m_strThrow.empty())
            throw std::runtime_error(m_strThrow);
        return m_bResult;
    }
    void SetReplaceDesign(bool) override {}
    void SetProgress(ProgressI* poProgress, int nKind) override
    {
        m_poProgress = poProgress;
        m_nKind = nKind;
    }
    void SetImportSurfaces(bool) override {}
    void SetGeometryTolerance(double) override {}
    void SetConnectionTolerance(double) override {}
    long GetElementCount() override { return 2; }
    const std::vector<StringC>* GetJobNames(const char*) override { return &m_vecNames; }
    void AssignJob(ODM::DbDatabaseC* poDatabase, const wchar_t* pszName) override
    {
        // The pointer is not owned. After a run the tests only ask whether it is null.
        m_vecAssigned.emplace_back(StringC(pszName).ToUtf8(), poDatabase);
    }
    void Stop() override {}
    long CountHeldPointIds() override { return m_lHeld; }
    void SetSkipHeldPointIds(bool bSkip) override { m_bSkipHeld = bSkip; }
    void SetInputText(const std::string&, const char*) override {}

    std::vector<StringC> m_vecNames;
    std::vector<std::pair<std::string, ODM::DbDatabaseC*>> m_vecAssigned;
    std::string m_strThrow;
    bool m_bResult = true;
    int m_nReleased = 0;
    // Stays -1 until SetProgress is called, which the tests read as no conversion having been
    // prepared.
    int m_nKind = -1;
    std::string m_strPath;
    ODM::DbDatabaseC* m_poTarget = nullptr;
    ProgressI* m_poProgress = nullptr;
    long m_lHeld = 0;
    bool m_bSkipHeld = false;
};

// The import with the converter library's converter, or the test's.
class TestControllerC : public IMP::LxmlControllerC
{
public:
    // Not owned. It has to be set after Start and before F1, and while it is null the real
    // converter does the work.
    FakeConverterC* m_poFake = nullptr;

protected:
    IMP::ConverterPtrT NewConverter() const override
    {
        // The holder gives the fake back through Release and does not delete it, so wrapping an
        // object on the stack works here. The same fake is handed out at each call, so its release
        // count covers the whole import.
        return m_poFake != nullptr ? IMP::ConverterPtrT(m_poFake) : IMP::CreateConverter();
    }
};

// Runs the import's controller without a screen: a test puts jobs and files in place, calls Start,
// sets the page's boxes and the DTM name, presses F1, and then reads the recorded message boxes
// and the jobs on the device.
class LxmlImportTest : public XintakeFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, since it makes the data folder the file is written to.
        XintakeFixture::SetUp();
        WriteDataFile(Info::eLocalMemory, "site.xml", SITE_XML);
    }
    void TearDown() override
    {
        // The controller goes while the applications and the data folder are still there; the base
        // takes both away.
        m_poController.reset();
        XintakeFixture::TearDown();
    }

    // Replaces the controller of an earlier round, so boxes, names and counts start afresh. Tests
    // call it after the jobs and files are in place.
    TestControllerC& Start()
    {
        m_poController = std::make_unique<TestControllerC>();
        m_poController->Setup();
        return *m_poController;
    }
    Dialog& Page() const { return *m_poController->GetLxmlDialog(); }
    void Check(long lBox)
    {
        auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(Page().GetCtrl(lBox));
        // Enter goes only to a box that is not checked yet, so a box that starts out checked stays
        // so.
        if (!poBox->IsChecked())
            poBox->OnEnter();
    }
    void SetDtmName(const wchar_t* pszName)
    {
        dynamic_cast<GUI::ComboLineCtrlC*>(Page().GetCtrl(Dialog::CTRL_DtmName))
            ->GetStringInputCtrl()
            ->SetString(StringC(pszName));
    }
    // The optional point marks the job's content, so that a test can tell a job that was kept from
    // one that was replaced under the same name.
    static void CreateJob(const wchar_t* pszName, short nSubKind, const wchar_t* pszPoint = nullptr)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(Info::eLocalMemory);
        ODM::JobInfoC oInfo(pszName, Info::eLocalMemory);
        oInfo.SetSubKind(nSubKind);
        oConnection.CreateJob(oInfo);
        if (pszPoint != nullptr)
        {
            ODM::DbDatabaseC oJob(&oConnection);
            oJob.OpenJob(StringC(pszName));
            ODM::DbPointS oPoint;
            oPoint.m_strId = pszPoint;
            oJob.StorePoint(oPoint);
        }
    }
    // Gives name and sub kind, such as "Ground/4" for a DTM job or "Survey/0" for a plain one.
    // Sorting makes the result independent of the order in which the connection lists the jobs.
    static std::vector<std::string> Jobs()
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(Info::eLocalMemory);
        std::vector<std::string> vec;
        for (const ODM::JobInfoC& oJob : oConnection.ListJobs())
            vec.push_back(oJob.GetName().ToUtf8() + "/" + std::to_string(oJob.GetSubKind()));
        std::sort(vec.begin(), vec.end());
        return vec;
    }
    // Opens the job for reading only and through a connection of its own, so it sees what was
    // stored on the device and not what the import holds in memory.
    static std::vector<std::string> Points(const wchar_t* pszJob)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(Info::eLocalMemory);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(pszJob), ODM::DbDatabaseC::OM_Read);
        std::vector<std::string> vec;
        for (const ODM::DbPointS& oPoint : *oJob.LoadAllPoints())
            vec.push_back(oPoint.m_strId.ToUtf8());
        return vec;
    }

    std::unique_ptr<TestControllerC> m_poController;
};

// Each case expects exactly one message and an empty device. The third case also chooses a DTM,
// which shows that the missing data job stops the import before the DTM job is made.
TEST_F(LxmlImportTest, F1RefusesBeforeAnyRunWhatCannotBeImported)
{
    const struct
    {
        const char* pszName;
        bool bWithFile;
        std::vector<long> vecBoxes;
        long lMessage;
    } aCases[] = {
        {"no file", false, {Dialog::CTRL_ImportDtm}, 9003},
        {"no target", true, {}, 9004},
        {"the data job chosen, none there", true, {Dialog::CTRL_ImportDataJob, Dialog::CTRL_ImportDtm}, 9008},
        {"the design job chosen, none there", true, {Dialog::CTRL_ImportDesign}, 9008},
    };
    for (const auto& oCase : aCases)
    {
        m_vecBoxes.clear();
        // Takes away the file that SetUp or the case before wrote; without this the case with no
        // file would find one.
        std::filesystem::remove_all(DataFolder(Info::eLocalMemory));
        if (oCase.bWithFile)
            WriteDataFile(Info::eLocalMemory, "site.xml", SITE_XML);
        Start();
        for (const long lBox : oCase.vecBoxes)
            Check(lBox);
        m_poController->OnF1Pressed();
        EXPECT_EQ(std::vector<long>{oCase.lMessage}, m_vecBoxes) << oCase.pszName;
        EXPECT_TRUE(Jobs().empty()) << oCase.pszName << ": no run";
    }
}

// A DTM job name the job rule refuses is said with the rule (66) before any run.
TEST_F(LxmlImportTest, ADtmJobNameTheRuleRefusesIsSaidWithTheRuleBeforeAnyRun)
{
    // Gives the data run a job it could go into. That no lines are counted then shows that the
    // name is checked ahead of the data run, and not just ahead of the DTM run.
    CreateJob(L"Survey", ODM::DbJobC::JSK_None);
    const std::pair<const wchar_t*, const char*> aCases[] = {
        {L"CON", "A job name may not be a device name (CON)."},
        {L".newjob-x", "A job name may not begin with \".newjob-\"."},
        {L"a/b", "A job name may not contain /."},
        {L"Ground.", "A job name may not end in a blank or a dot."},
        {L"", "A job name may not be empty."},
    };
    for (const auto& [pszName, pszRule] : aCases)
    {
        SCOPED_TRACE(StringC(pszName).ToUtf8());
        m_vecBoxes.clear();
        m_vecBoxTexts.clear();
        Start();
        Check(Dialog::CTRL_ImportDataJob);
        Check(Dialog::CTRL_ImportDtm);
        SetDtmName(pszName);
        m_poController->OnF1Pressed();
        EXPECT_EQ(std::vector<long>{66}, m_vecBoxes);
        ASSERT_FALSE(m_vecBoxTexts.empty());
        EXPECT_EQ(pszRule, m_vecBoxTexts[0]);
        // Only the job made above is there, so the refused name left nothing behind.
        EXPECT_EQ((std::vector<std::string>{"Survey/0"}), Jobs());
        EXPECT_EQ(0, m_poController->GetCounts().nDataLines) << "no run";
    }
}

// No fake is set, so the real converter reads the site file. With no answer queued the summary's
// question is answered yes, which keeps the import open for the second press of F1.
TEST_F(LxmlImportTest, TheDataJobTheDesignAndANewDtmJobAreImportedAndSummed)
{
    CreateJob(L"Main Road", ODM::DbJobC::JSK_Corvane_Road);
    CreateJob(L"Survey", ODM::DbJobC::JSK_None);
    Start();
    Check(Dialog::CTRL_ImportDataJob);
    Check(Dialog::CTRL_ImportDesign);
    Check(Dialog::CTRL_ImportDtm);
    SetDtmName(L"Ground");
    m_poController->OnF1Pressed();
    EXPECT_EQ(std::vector<long>{9006}, m_vecBoxes);
    EXPECT_EQ("Imported: 0 points, 2 lines, 1 surfaces into the data job; 0 points, 0 lines, 0 surfaces into "
              "named jobs; 2 alignments; 1 terrain models. Import another file?",
              m_vecBoxTexts.at(0));
    EXPECT_EQ((std::vector<std::string>{"Ground/4", "Main Road/1", "Survey/0"}), Jobs());
    EXPECT_FALSE(m_poController->IsClosing()) << "yes: another import";

    // The same DTM name again, in another letter case: refused before its run, no summary.
    m_vecBoxes.clear();
    // Ground exists by now, and GROUND counts as the same name because job names are compared
    // without regard to letter case.
    SetDtmName(L"GROUND");
    m_vecAnswers = {KEY_No};
    m_poController->OnF1Pressed();
    EXPECT_EQ((std::vector<long>{9005}), m_vecBoxes);
    // 2 and not 4: the counts start afresh with each press of F1. The taken name is found only
    // after the design run, whose result therefore stands.
    EXPECT_EQ(2, m_poController->GetCounts().nDesigns) << "the design run went before";
    EXPECT_EQ(0, m_poController->GetCounts().nDtms);
}

// A DTM run that fails leaves no DTM job, so the name is free for the next try.
TEST_F(LxmlImportTest, AFailedDtmRunLeavesNoDtmJob)
{
    // A converter may fail by throwing or by returning false. Both must end in the same way: the
    // failure message, then the summary, the converter released once and no job left.
    for (const bool bThrow : {true, false})
    {
        m_vecBoxes.clear();
        FakeConverterC oFake;
        if (bThrow)
            oFake.m_strThrow = "the file cannot be read";
        else
            oFake.m_bResult = false;
        Start().m_poFake = &oFake;
        Check(Dialog::CTRL_ImportDtm);
        SetDtmName(L"Ground");
        m_poController->OnF1Pressed();
        EXPECT_EQ((std::vector<long>{9002, 9006}), m_vecBoxes) << bThrow;
        EXPECT_EQ(1, oFake.m_nReleased) << bThrow;
        EXPECT_TRUE(Jobs().empty()) << bThrow;
    }
    m_vecBoxes.clear();
    FakeConverterC oFake;
    Start().m_poFake = &oFake;
    Check(Dialog::CTRL_ImportDtm);
    SetDtmName(L"Ground");
    m_poController->OnF1Pressed();
    EXPECT_EQ((std::vector<long>{9006}), m_vecBoxes);
    // The fake writes nothing here, as no job was assigned to it, so the DTM job comes from the
    // import itself and is kept once the conversion reports success.
    EXPECT_EQ(std::vector<std::string>{"Ground/4"}, Jobs());
}

// With no ids held nothing is asked and the skip switch stays off. With 3 held, yes imports the
// points beside the old ones and no turns the switch on. The summary follows in each case.
TEST_F(LxmlImportTest, PointIdsTheDataJobHoldsAreAskedAboutBeforeTheRun)
{
    CreateJob(L"Survey", ODM::DbJobC::JSK_None);
    const struct
    {
        long lHeld;
        std::vector<unsigned short> vecAnswers;
        std::vector<long> vecBoxes;
        bool bSkipped;
    } aCases[] = {{0, {}, {9006}, false}, {3, {KEY_Yes}, {9012, 9006}, false}, {3, {KEY_No}, {9012, 9006}, true}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lHeld);
        m_vecBoxes.clear();
        m_vecBoxTexts.clear();
        FakeConverterC oFake;
        oFake.m_lHeld = oCase.lHeld;
        Start().m_poFake = &oFake;
        Check(Dialog::CTRL_ImportDataJob);
        // The queued answer goes to the question about the ids, which comes first; the summary
        // gets the default yes.
        m_vecAnswers = oCase.vecAnswers;
        m_poController->OnF1Pressed();
        EXPECT_EQ(oCase.vecBoxes, m_vecBoxes);
        EXPECT_EQ(oCase.bSkipped, oFake.m_bSkipHeld);
        if (oCase.lHeld > 0)
        {
            EXPECT_EQ("The data job holds the ids of 3 of the file's points already. Import them beside the job's "
                      "points of those ids? No leaves them out.",
                      m_vecBoxTexts.at(0));
        }
    }
}

// The converter's text decides the message. The text with its closing full stop gives 9007, the
// same text without it gives the general 9001, and so does a plain false. Changing that text by
// one character changes what the user is told.
TEST_F(LxmlImportTest, ADesignRunThatFailsSaysWhyAndTheSummaryFollows)
{
    CreateJob(L"Main Road", ODM::DbJobC::JSK_Corvane_Road);
    const struct
    {
        const char* pszThrow;
        bool bResult;
        long lMessage;
    } aCases[] = {{"There are unresolved cross section conflicts.", true, 9007},
                  {"There are unresolved cross section conflicts", true, 9001},
                  {"", false, 9001}};
    for (const auto& oCase : aCases)
    {
        m_vecBoxes.clear();
        FakeConverterC oFake;
        oFake.m_strThrow = oCase.pszThrow;
        oFake.m_bResult = oCase.bResult;
        Start().m_poFake = &oFake;
        Check(Dialog::CTRL_ImportDesign);
        m_poController->OnF1Pressed();
        EXPECT_EQ((std::vector<long>{oCase.lMessage, 9006}), m_vecBoxes) << oCase.pszThrow;
        EXPECT_EQ(1, oFake.m_nReleased) << "released whatever the outcome";
        // The only design job there is a road job, so the run must be of the road kind and must
        // have been given a target.
        EXPECT_EQ(ConverterI::KIND_RoadJob, oFake.m_nKind);
        EXPECT_NE(nullptr, oFake.m_poTarget);
    }
}

TEST_F(LxmlImportTest, NamedJobsAreMadeForTheNamesTheSurveyorLetsGo)
{
    // The point Old lets the test see below that North was not touched.
    CreateJob(L"North", ODM::DbJobC::JSK_None, L"Old");
    FakeConverterC oFake;
    oFake.m_vecNames = {StringC(L"North"), StringC(L"South")};
    Start().m_poFake = &oFake;
    Check(Dialog::CTRL_ImportNamedJobs);
    // The no answers the question whether to replace North, the yes answers the summary. South
    // does not exist, so nothing is asked about it.
    m_vecAnswers = {KEY_No, KEY_Yes};
    m_poController->OnF1Pressed();
    EXPECT_EQ((std::vector<long>{9010, 9006}), m_vecBoxes);
    EXPECT_EQ("The job North exists. Replace it?", m_vecBoxTexts.at(0));
    // A skipped name is still assigned, with a null database, so the converter hears about both
    // names in the order it gave them.
    ASSERT_EQ(2u, oFake.m_vecAssigned.size());
    EXPECT_EQ(nullptr, oFake.m_vecAssigned[0].second) << "North skipped";
    EXPECT_NE(nullptr, oFake.m_vecAssigned[1].second);
    EXPECT_EQ(ConverterI::KIND_NamedJobs, oFake.m_nKind);
    EXPECT_EQ((std::vector<std::string>{"North/0", "South/0"}), Jobs());
    EXPECT_EQ(std::vector<std::string>{"Old"}, Points(L"North"));
    EXPECT_EQ(std::vector<std::string>{"N1"}, Points(L"South"));
    // Only South was written, so one point is counted although two names were assigned.
    EXPECT_EQ(1, m_poController->GetCounts().nNamedPoints);
    EXPECT_NE(std::string::npos, m_vecBoxTexts.at(1).find("; 1 points, 0 lines, 0 surfaces into named jobs;"))
        << m_vecBoxTexts.at(1);
}

// The fake stores its point before it fails, yet North must still hold Old and South must not
// appear. The import therefore may not let a run work directly on a job that it is to replace.
TEST_F(LxmlImportTest, AFailedNamedJobsRunKeepsTheJobItWasToReplaceAndMakesNoOther)
{
    CreateJob(L"North", ODM::DbJobC::JSK_None, L"Old");
    for (const bool bThrow : {true, false})
    {
        m_vecBoxes.clear();
        FakeConverterC oFake;
        // In small letters on purpose: it must still be found to be the existing North, and be
        // asked about.
        oFake.m_vecNames = {StringC(L"north"), StringC(L"South")};
        if (bThrow)
            oFake.m_strThrow = "the file cannot be read";
        else
            oFake.m_bResult = false;
        Start().m_poFake = &oFake;
        Check(Dialog::CTRL_ImportNamedJobs);
        // Answers the question about North; the failure message and the summary get the default
        // answer.
        m_vecAnswers = {KEY_Yes};
        m_poController->OnF1Pressed();
        EXPECT_EQ((std::vector<long>{9010, 9009, 9006}), m_vecBoxes) << bThrow;
        EXPECT_EQ(std::vector<std::string>{"North/0"}, Jobs()) << bThrow;
        EXPECT_EQ(std::vector<std::string>{"Old"}, Points(L"North")) << bThrow;
    }
    // Replaced once a run succeeds.
    m_vecBoxes.clear();
    FakeConverterC oFake;
    oFake.m_vecNames = {StringC(L"North")};
    Start().m_poFake = &oFake;
    Check(Dialog::CTRL_ImportNamedJobs);
    m_poController->OnF1Pressed();
    EXPECT_EQ((std::vector<long>{9010, 9006}), m_vecBoxes);
    // The new point alone: a successful run replaces the old content and does not add to it.
    EXPECT_EQ(std::vector<std::string>{"N1"}, Points(L"North"));
}

// Either the file names no jobs, which gives 9011, or the one name it has is refused, which leaves
// nothing to import. Both stop the whole import, although a design run was chosen too and Main
// Road is there to take it.
TEST_F(LxmlImportTest, ANamedJobsRunWithoutJobsEndsTheImport)
{
    CreateJob(L"Main Road", ODM::DbJobC::JSK_Corvane_Road);
    CreateJob(L"North", ODM::DbJobC::JSK_None);
    const struct
    {
        std::vector<StringC> vecNames;
        std::vector<long> vecMessages;
    } aCases[] = {{{}, {9011}}, {{StringC(L"North")}, {9010}}};
    for (const auto& oCase : aCases)
    {
        m_vecBoxes.clear();
        FakeConverterC oFake;
        oFake.m_vecNames = oCase.vecNames;
        Start().m_poFake = &oFake;
        Check(Dialog::CTRL_ImportNamedJobs);
        Check(Dialog::CTRL_ImportDesign);
        m_vecAnswers = {KEY_No};
        m_poController->OnF1Pressed();
        EXPECT_EQ(oCase.vecMessages, m_vecBoxes) << "no design run, no summary";
        // The converter was made to ask for the names and is released once, but it never got as
        // far as being given a progress window.
        EXPECT_EQ(-1, oFake.m_nKind) << "no conversion";
        EXPECT_EQ(1, oFake.m_nReleased);
    }
}
} // namespace
