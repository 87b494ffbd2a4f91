// References stored as lines of a job and loaded back, from job lines and road jobs.
#include "GtkTestSupport.h"

#include "GTK_FeatureAccessor.h"
#include "GTK_Model.h"
#include "GTK_StationShiftAccessor.h"

#include "ABL/ReportDbError.h"
#include "GMP/Polyline2DC.h"
#include "GUI/ClockC.h"
#include "GUI/MessageDialogC.h"
#include "KRT/RoadJobLayout.h"
#include "KRT/RoadJobReaderC.h"
#include "KRT/StringlineBuilderC.h"
#include "KRT/StringlineC.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"

using namespace GtkTest;

namespace
{
// Holds what the toolkit record of a stored line gives back. The value -1 remains where the
// accessor delivered nothing, and bEnd tells whether an end chainage was there at all, which the
// tests use as the sign that a record exists.
struct RecordS
{
    double dStart = -1.0;
    double dEnd = -1.0;
    double dLength = -1.0;
    bool bArea3D = false;
    bool bEnd = false;
};

// Stores references through the model and reads them back by other ways: the feature, the toolkit
// record and a fresh load. Questions are answered from m_vecAnswers, and the numbers and texts of
// the boxes are kept. The observer records what the model announces.
class JobLineTest : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        m_poTransaction.reset(); // the store and the load begin their own
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecNumbers.push_back(oBox.GetMessageNumber());
            m_vecTexts.push_back(oBox.GetText().ToUtf8());
            // With no answer queued the value 2 is used, which leads to ENTER and so confirms a
            // box that has only an OK button.
            const long lAnswer = m_vecAnswers.empty() ? 2 : m_vecAnswers.front();
            if (!m_vecAnswers.empty())
            {
                m_vecAnswers.erase(m_vecAnswers.begin());
            }
            // 4 (yes) is F6, 8 (no) is F1 in a set of 12; the OK box takes ENTER.
            return std::optional<GUI::KeyC>(lAnswer == 4   ? GUI::KeyC::Function(5)
                                            : lAnswer == 8 ? GUI::KeyC::Function(0)
                                                           : GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
        m_oModel.m_oNotifier.Attach(&m_oObserver);
    }
    void TearDown() override
    {
        // Faults are disarmed before anything else, so that closing the job does not run into one
        // and the next test starts without it.
        ODM::DbFaultC::Clear();
        // The observer is declared after the model and is therefore destroyed before it, so the
        // model must let go of it here.
        m_oModel.m_oNotifier.Detach(&m_oObserver);
        m_oModel.DeleteReferenceGeometry();
        JobFixture::TearDown();
    }

    // Hands the reference over to the model, which holds it as a raw pointer; the previous one is
    // deleted first. Each reference gets the name Ref, so a second call meets the line stored by
    // the first. The result is null when the store is refused or fails.
    ODM::DbObjectC Store(std::unique_ptr<GTK::GtkReference2DC> poReference, bool bAsk = true, bool bReverse = false)
    {
        poReference->SetName(StringC(L"Ref"));
        m_oModel.DeleteReferenceGeometry();
        m_oModel.m_poReference = poReference.release();
        return m_oModel.StoreReferenceGeometry(&m_oJob, bAsk, bReverse);
    }
    RecordS Record(const ODM::DbObjectC& oLine)
    {
        GTK::GtkFeatureAccessorC oAccessor(&m_oJob);
        oAccessor.Attach(oLine);
        RecordS oRecord;
        oRecord.dStart = oAccessor.GetStartChainage();
        oRecord.bEnd = oAccessor.GetEndChainage(oRecord.dEnd);
        oAccessor.GetLength(oRecord.dLength);
        oRecord.bArea3D = oAccessor.GetArea3D();
        return oRecord;
    }
    ODM::DbFeatureC Feature(const ODM::DbObjectC& oLine)
    {
        ODM::DbFeatureC oFeature;
        EXPECT_TRUE(m_oJob.LoadFeature(oLine, oFeature));
        return oFeature;
    }
    // The toolkit's line "Ref" of a line, an arc and a line, without its toolkit record.
    ODM::DbObjectC StoreLineWithoutRecord()
    {
        // Creates only the feature, in a transaction of its own, and so gives a line that has
        // geometry but no chainages or length on record.
        GMP::Polyline2DC oPlan;
        EXPECT_EQ(GTK::RES_OK, LineArcLine(0.0)->ExportToCurve(&oPlan));
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        const ODM::DbObjectC oLine = GTK::GtkModelC::CreateLineFeature(&m_oJob, StringC(L"Ref"), &oPlan);
        oTransaction.Commit();
        return oLine;
    }
    // Loads by name from the fixture's job. On success the reference is in m_oModel.m_poReference,
    // and the design state and m_bLinesArcsOnly set beforehand decide how the load behaves.
    bool Load(const wchar_t* pszName = L"Ref")
    {
        m_oModel.SetDatabase(&m_oJob);
        m_oModel.m_strLineName = StringC(pszName);
        return m_oModel.CreateReferenceGeometry();
    }

    // Keeps the events in order, so a test can check their number as well as their content.
    class ObserverC : public OBS::ObserverC
    {
    public:
        void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_vecEvents.emplace_back(lEventId, lArgument); }
        std::vector<std::pair<long, long>> m_vecEvents;
    };

    GTK::GtkModelC m_oModel;
    ObserverC m_oObserver;
    std::vector<long> m_vecAnswers;
    std::vector<long> m_vecNumbers;
    std::vector<std::string> m_vecTexts;
};

TEST_F(JobLineTest, ANewReferenceBecomesOneLineAndComesBackTheSame)
{
    const ODM::DbObjectC oLine = Store(LineArcLine(1000.0));
    ASSERT_FALSE(oLine.IsNull());
    const ODM::DbFeatureC oFeature = Feature(oLine);
    EXPECT_EQ(StringC(L"Ref"), oFeature.GetName());
    EXPECT_EQ(1, oFeature.GetLineType());
    EXPECT_EQ(1, oFeature.GetState());
    EXPECT_EQ(oFeature.GetCreationTime(), oFeature.GetModificationTime());
    // The two lines of 100 and the quarter arc give about 278.54, so the end chainage is about
    // 1278.54.
    const double dLength = 200.0 + 25.0 * PI;
    const RecordS oRecord = Record(oLine);
    EXPECT_DOUBLE_EQ(1000.0, oRecord.dStart);
    EXPECT_NEAR(dLength, oRecord.dLength, 1e-9);
    EXPECT_NEAR(1000.0 + dLength, oRecord.dEnd, 1e-9);
    EXPECT_FALSE(oRecord.bArea3D);

    // Unchanged: nothing written, the same line.
    ODM::DbFaultC::FailAt("UpdateFeature");
    // With the fault armed, any attempt to write the feature would fail. Getting the same line
    // back shows that the store found nothing to change.
    EXPECT_EQ(oLine, Store(LineArcLine(1000.0)));
    ODM::DbFaultC::Clear();
    EXPECT_TRUE(m_vecNumbers.empty());
    EXPECT_EQ(1U, m_oJob.FindLines(0xFFFF).size());

    ASSERT_TRUE(Load());
    auto* poLoaded = dynamic_cast<GTK::GtkReference2DC*>(m_oModel.m_poReference);
    ASSERT_NE(nullptr, poLoaded);
    EXPECT_EQ(GTK::RT_Line2D, poLoaded->GetReferenceType());
    EXPECT_EQ(StringC(L"Ref"), poLoaded->GetName());
    EXPECT_DOUBLE_EQ(1000.0, poLoaded->GetStartChainage());
    ASSERT_EQ(3, poLoaded->GetSegmentCount());
    // The arc has to come back as an arc element and not as a chain of short lines.
    EXPECT_EQ(GMP::GeometryBaseC::GT_CircularArcSegment, poLoaded->GetSegment(1)->GetGeometryType());
    ExpectPoint(150.0, 150.0, poLoaded->GetEndPoint());
}

// Stores one reference after another over the same line. A different shape or start chainage needs
// the user's consent, whereas an extension at the end does not.
TEST_F(JobLineTest, ADifferentReferenceAsksBeforeItReplacesTheLine)
{
    const ODM::DbObjectC oLine = Store(LineArcLine(1000.0));
    // A different line: No keeps everything.
    const auto fnCorner = [] {
        auto poCorner = Corner();
        poCorner->SetStartChainage(1000.0);
        return poCorner;
    };
    // The answer 8 stands for No. The store then returns null, and the line keeps its three
    // segments.
    m_vecAnswers = {8};
    EXPECT_TRUE(Store(fnCorner()).IsNull());
    ASSERT_EQ(1U, m_vecNumbers.size());
    EXPECT_EQ(8091, m_vecNumbers[0]);
    EXPECT_NE(std::string::npos, m_vecTexts[0].find("Job"));
    EXPECT_EQ(3U, dynamic_cast<const GMP::PolycurveC&>(*Feature(oLine).GetShape()).GetSegmentCount());
    // Yes replaces the geometry, tells the model's observers and keeps the record.
    m_vecAnswers = {4};
    EXPECT_EQ(oLine, Store(fnCorner()));
    EXPECT_EQ(2U, dynamic_cast<const GMP::PolycurveC&>(*Feature(oLine).GetShape()).GetSegmentCount());
    // Just one event after three stores: neither the first store nor the refused one tells the
    // observers of a change.
    ASSERT_EQ(1U, m_oObserver.m_vecEvents.size());
    EXPECT_EQ(std::make_pair(5104L, static_cast<long>(oLine.GetId())), m_oObserver.m_vecEvents[0]);
    // The new corner is 200 long, but the record still gives the length of the first reference,
    // about 278.54, since the start chainage stayed at 1000.
    EXPECT_NEAR(200.0 + 25.0 * PI, Record(oLine).dLength, 1e-9);
    // Another start chainage asks too and rewrites all four fields.
    m_vecAnswers = {4};
    auto poShifted = Corner();
    poShifted->SetStartChainage(0.5);
    EXPECT_EQ(oLine, Store(std::move(poShifted)));
    // Three questions so far: the refused replacement, the accepted one and the new start
    // chainage.
    EXPECT_EQ(3U, m_vecNumbers.size());
    EXPECT_DOUBLE_EQ(0.5, Record(oLine).dStart);
    EXPECT_DOUBLE_EQ(200.5, Record(oLine).dEnd);
    // Growing at the end with the same start replaces silently and keeps the record.
    auto poLonger = Corner();
    poLonger->SetStartChainage(0.5);
    // The extension begins where the corner ends, at (100, 100), so the first two segments are the
    // same as in the stored line.
    const GMP::LineC oMore = Line(100.0, 100.0, 200.0, 100.0);
    ASSERT_EQ(GTK::RES_OK, poLonger->AppendSegment(&oMore));
    EXPECT_EQ(oLine, Store(std::move(poLonger)));
    // The count is still three, so no further question was asked.
    EXPECT_EQ(3U, m_vecNumbers.size());
    EXPECT_EQ(3U, dynamic_cast<const GMP::PolycurveC&>(*Feature(oLine).GetShape()).GetSegmentCount());
    // The geometry is now 300 long while the record keeps 200, because the start chainage did not
    // change.
    EXPECT_DOUBLE_EQ(200.0, Record(oLine).dLength);
    // A reversed store over an existing line is refused.
    GtkTest::AssertionCounter oAssertions;
    EXPECT_TRUE(Store(Corner(), true, true).IsNull());
    // The refusal raises one assertion and shows no question, as it concerns the caller and not
    // the user.
    EXPECT_EQ(1U, oAssertions.Count());
}

TEST_F(JobLineTest, AreasAndReversedLinesAreStoredAsAsked)
{
    // With this set, a closed area is stored as a plain 2D polyline and its record is not marked
    // as an area.
    m_oModel.m_bAreasAsLines = true;
    auto poArea = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Area2D, false);
    const GMP::LineC oA = Line(0, 0, 10, 0);
    const GMP::LineC oB = Line(10, 0, 0, 10);
    const GMP::LineC oC = Line(0, 10, 0, 0);
    Append(*poArea, {&oA, &oB, &oC});
    const ODM::DbObjectC oAreaLine = Store(std::move(poArea));
    EXPECT_EQ(GMP::GeometryBaseC::GT_Polyline2D, Feature(oAreaLine).GetShapeType());
    EXPECT_FALSE(Record(oAreaLine).bArea3D);

    m_oModel.m_bAreasAsLines = false;
    // Stored directly through the model, because Store would rename the reference to Ref and so
    // meet the area line already kept under that name.
    auto poReversed = Corner();
    poReversed->SetName(StringC(L"Back"));
    m_oModel.DeleteReferenceGeometry();
    m_oModel.m_poReference = poReversed.release();
    const ODM::DbObjectC oBack = m_oModel.StoreReferenceGeometry(&m_oJob, false, true);
    // Feature returns a temporary, so the shape is held by a counted pointer. Otherwise oChain
    // could refer to a shape that went away with the feature.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spBack = Feature(oBack).GetShape();
    const auto& oChain = dynamic_cast<const GMP::PolycurveC&>(*spBack);
    // The corner runs from (0, 0) to (100, 100), so the reversed line has to start at (100, 100).
    ExpectPoint(100.0, 100.0, oChain.GetFromPoint());
    ExpectPoint(0.0, 0.0, oChain.GetToPoint());
}

TEST_F(JobLineTest, AFailedStoreIsAFailureAndLeavesTheJobAsItWas)
{
    std::vector<long> vecReported;
    // The handler writes into a local vector, so it has to be removed at the end of the test
    // before that vector goes out of scope.
    ABL::SetDbErrorMessageHandler([&](long lCode, const StringC&) { vecReported.push_back(lCode); });
    // InsertFeature fails before there is a line, SetField only after the feature was inserted.
    // The empty job in the second case shows that the inserted line is taken back too.
    for (const char* pszOperation : {"InsertFeature", "SetField"})
    {
        SCOPED_TRACE(pszOperation);
        m_vecNumbers.clear();
        ODM::DbFaultC::FailAt(pszOperation);
        EXPECT_TRUE(Store(LineArcLine()).IsNull());
        EXPECT_TRUE(m_vecNumbers.empty()) << "the database's report alone, no word of an invalid geometry";
        EXPECT_TRUE(m_oJob.FindLines(0xFFFF).empty());
    }
    // No fault is cleared before this store, so it relies on an armed fault being used up by the
    // first call it hits.
    const ODM::DbObjectC oLine = Store(LineArcLine());
    m_vecNumbers.clear();
    m_vecAnswers = {4};
    ODM::DbFaultC::FailAt("UpdateFeature");
    EXPECT_TRUE(Store(Corner()).IsNull());
    // The question comes before the write, so the user has already said yes when the update fails.
    // The old geometry with its three segments must still be there.
    EXPECT_EQ((std::vector<long>{8091}), m_vecNumbers);
    EXPECT_EQ(3U, dynamic_cast<const GMP::PolycurveC&>(*Feature(oLine).GetShape()).GetSegmentCount());
    // One report for each of the three failed stores, so no failure is told twice.
    EXPECT_EQ(3U, vecReported.size());
    ABL::SetDbErrorMessageHandler(nullptr);
}

TEST_F(JobLineTest, UniqueNamesCountUpAndStopAtADatabaseError)
{
    // These names are taken on purpose so that the cases below run into them. The second one has
    // 16 characters, and so has the third with its suffix.
    for (const wchar_t* pszName : {L"_1", L"ABCDEFGHIJKLMNOP", L"ABCDEFGHIJKLMN_2", L"Ref"})
    {
        auto poReference = Corner();
        poReference->SetName(StringC(pszName));
        m_oModel.DeleteReferenceGeometry();
        m_oModel.m_poReference = poReference.release();
        ASSERT_FALSE(m_oModel.StoreReferenceGeometry(&m_oJob, false, false).IsNull());
    }
    struct CaseS
    {
        const wchar_t* pszName;
        const wchar_t* pszExpected;
    };
    // An empty name gives _2, since _1 is taken. The 18-letter name is too long and loses letters
    // until the suffix fits into 16 characters: its first 16 letters are taken, and so is the form
    // with _2, which leaves 14 letters and _3.
    const CaseS aCases[] = {{L"", L"_2"},
                            {L"New", L"New"},
                            {L"Ref", L"Ref_2"},
                            {L"ABCDEFGHIJKLMNOPQR", L"ABCDEFGHIJKLMN_3"}};
    for (const CaseS& oCase : aCases)
    {
        StringC strName(oCase.pszName);
        EXPECT_TRUE(GTK::GtkModelC::MakeUniqueLineName(strName, &m_oJob));
        EXPECT_EQ(StringC(oCase.pszExpected), strName);
    }
    StringC strName(L"Ref");
    ODM::DbFaultC::FailAt("LoadFeature");
    // If the lines cannot be read, no name can be known to be free, so the function reports
    // failure and does not offer a guess.
    EXPECT_FALSE(GTK::GtkModelC::MakeUniqueLineName(strName, &m_oJob));
    // Without a job given and no measurement job there is nothing to ask.
    EXPECT_FALSE(GTK::GtkModelC::MakeUniqueLineName(strName, nullptr));
    EXPECT_TRUE(GTK::GtkModelC::FindLineByName(StringC(L"Ref"), nullptr, 0xFFFF).IsNull());
    // The last argument filters the lines: the same stored line is found with 0x10 and missed with
    // 0x40.
    EXPECT_FALSE(GTK::GtkModelC::FindLineByName(StringC(L"Ref"), &m_oJob, 0x10).IsNull());
    EXPECT_TRUE(GTK::GtkModelC::FindLineByName(StringC(L"Ref"), &m_oJob, 0x40).IsNull());
}

TEST_F(JobLineTest, LoadingKeepsTheRecordInStepOnlyOutsideImports)
{
    // A toolkit line without record: loading writes it once.
    const ODM::DbObjectC oLine = StoreLineWithoutRecord();
    // No end chainage means that the line has no toolkit record yet.
    EXPECT_FALSE(Record(oLine).bEnd);
    // While importing, the job is only a source and must not be changed by a load, so the record
    // is still missing afterwards. In the initial state the same load writes it.
    m_oModel.m_eDesignState = GTK::DES_Import;
    ASSERT_TRUE(Load());
    EXPECT_FALSE(Record(oLine).bEnd);
    m_oModel.m_eDesignState = GTK::DES_Initial;
    ASSERT_TRUE(Load());
    EXPECT_TRUE(Record(oLine).bEnd);
    EXPECT_NEAR(200.0 + 25.0 * PI, Record(oLine).dEnd, 1e-9);
    ODM::DbFaultC::FailAt("SetField");
    EXPECT_TRUE(Load()); // nothing to write again
    ODM::DbFaultC::Clear();

    // A line the toolkit did not make, and elements other than lines and arcs.
    ODM::DbFeatureC oForeign;
    oForeign.SetName(StringC(L"Foreign"));
    oForeign.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{0, 0, ODM::DB_UNDEFINED_DOUBLE}, {0, 10, ODM::DB_UNDEFINED_DOUBLE}});
    m_oJob.InsertFeature(oForeign);
    EXPECT_FALSE(Load(L"Foreign"));
    EXPECT_EQ(nullptr, m_oModel.m_poReference);
    auto poSpiral = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    GMP::TransitionCurveC oSpiral;
    oSpiral.Create(GMP::Point3DC(0, 0), 0.0, GMP::UNDEFINED_DOUBLE, 100.0, 30.0, true);
    ASSERT_EQ(GTK::RES_OK, poSpiral->AppendSegment(&oSpiral));
    poSpiral->SetName(StringC(L"Spiral"));
    // No old reference has to be deleted here, because the failed load of Foreign left the pointer
    // null.
    m_oModel.m_poReference = poSpiral.release();
    ASSERT_FALSE(m_oModel.StoreReferenceGeometry(&m_oJob, false, false).IsNull());
    EXPECT_FALSE(Load(L"Spiral"));
    // The model accepts only lines and arcs until this is switched off, so the same stored line
    // loads on the second attempt.
    m_oModel.m_bLinesArcsOnly = false;
    EXPECT_TRUE(Load(L"Spiral"));
    // Box 8131 belongs to the foreign line and 8132 to the refused spiral. The loads that
    // succeeded added none.
    EXPECT_EQ((std::vector<long>{8131, 8132}), m_vecNumbers);
}

// A refused upkeep of the toolkit record (a write or the commit) loses only the record:
// the line stays loaded after the database's report, with its start chainage and no
// second box. A refused read of the start chainage refuses the line, which would start at
// 0 otherwise.
TEST_F(JobLineTest, ARefusedRecordUpkeepKeepsTheLineAndARefusedStartChainageRefusesIt)
{
    struct CaseS
    {
        const char* pszFailing;
        bool bLoaded;
        std::vector<long> vlBoxes;
    };
    // The first two faults hit the writing of the record and the third the reading of the start
    // chainage. Only the third costs the reference and brings up a box of the model's own.
    for (const CaseS& oCase : {CaseS{"SetField", true, {}}, CaseS{"Commit", true, {}}, CaseS{"GetField", false, {8131}}})
    {
        SCOPED_TRACE(oCase.pszFailing);
        const ODM::DbObjectC oLine = StoreLineWithoutRecord();
        m_vecNumbers.clear();
        // The number of reports keeps growing across the cases, so each case compares with the
        // value taken just before it.
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        ODM::DbFaultC::FailAt(oCase.pszFailing);
        EXPECT_EQ(oCase.bLoaded, Load());
        ODM::DbFaultC::Clear();
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "the database's report";
        EXPECT_EQ(oCase.vlBoxes, m_vecNumbers);
        ASSERT_EQ(oCase.bLoaded, m_oModel.m_poReference != nullptr);
        if (oCase.bLoaded)
        {
            EXPECT_EQ(StringC(L"Ref"), m_oModel.m_poReference->GetName());
            EXPECT_NEAR(200.0 + 25.0 * PI, m_oModel.m_poReference->GetLength(), 1e-9);
        }
        // Read after the fault was cleared, so a missing end chainage means that the upkeep was
        // rolled back and not that the reading failed.
        EXPECT_FALSE(Record(oLine).bEnd) << "nothing of the upkeep stays";
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        // Each case stores a line named Ref again. Deleting it keeps the next load from finding
        // the line of an earlier case.
        m_oJob.DeleteFeature(oLine);
        oTransaction.Commit();
    }
}

// Builds the same stringline twice, once with the road-job reader and builder and once through the
// model, and compares the two.
TEST_F(JobLineTest, RoadJobStringlinesBecomeReferencesFromTheirElements)
{
    const std::string strFile = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml";
    std::vector<std::string> vecArgs = {"fieldhost", "--import-landxml", strFile, "--job", "Road",
                                        "--device", "local", "--data", m_oDir.string(), "--kind", "road"};
    // The pointers refer to the strings in vecArgs, which must stay unchanged until the command
    // has run.
    std::vector<char*> vecArgv;
    for (std::string& strArg : vecArgs)
    {
        vecArgv.push_back(strArg.data());
    }
    ASSERT_EQ(0, LandXmlToJbX::RunLandXmlImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data()));
    ODM::DbDatabaseC oRoad(&m_oConnection);
    oRoad.OpenJob(StringC(L"Road"));
    const std::vector<ODM::DbObjectC> vecLines = KRT::RoadJobReaderC::FindStringlines(oRoad);
    ASSERT_FALSE(vecLines.empty());
    ODM::DbFeatureC oFeature;
    ASSERT_TRUE(oRoad.LoadFeature(vecLines[0], oFeature));
    // A station shift beside the stringline's start chainage.
    GTK::StationShiftAccessorC oShift(&oRoad);
    // The shift is written before ReadStringline runs, yet the reader's start station does not
    // contain it. A stringline starting at 1000 has to become a reference starting at 1000.25.
    oShift.Attach(vecLines[0]);
    oShift.SetField("_StaShift", ODM::DbVariantC(ODM::VT_Double, 0.25, ODM::UK_Length));
    KRT::RoadJobReaderC::StringlineS oLine;
    ASSERT_TRUE(KRT::RoadJobReaderC::ReadStringline(oRoad, oFeature, oLine));
    KRT::StringlineC oStringline;
    ASSERT_TRUE(KRT::StringlineBuilderC::Build(oLine, oStringline));

    // The data source tells the model to look for a stringline. Lines and arcs alone are not
    // enough for that, so the restriction is lifted too.
    m_oModel.m_nImportDataSource = GTK::DSC_RoadJob;
    m_oModel.m_bLinesArcsOnly = false;
    m_oModel.SetDatabase(&oRoad);
    m_oModel.m_strLineName = oFeature.GetName();
    ASSERT_TRUE(m_oModel.CreateReferenceGeometry()) << (m_vecTexts.empty() ? "" : m_vecTexts.back());
    const GTK::GtkReferenceGeometryC* poReference = m_oModel.m_poReference;
    // The road decides the type: a stringline with a vertical alignment becomes a 3D reference,
    // one without it a 2D reference.
    EXPECT_EQ(oStringline.HasVerticalAlignment() ? GTK::RT_Line3D : GTK::RT_Line2D, poReference->GetReferenceType());
    EXPECT_DOUBLE_EQ(oLine.dStartStation + 0.25, poReference->GetStartChainage());
    ASSERT_EQ(oStringline.GetHorizontalCount(), poReference->GetSegmentCount());
    EXPECT_NEAR(oStringline.GetLength(), poReference->GetLength(), 1e-9);
    // The toolkit's lines of a road job are not stringlines.
    m_oModel.m_strLineName = StringC(L"none");
    EXPECT_FALSE(m_oModel.CreateReferenceGeometry());
    // Closed here because the fixture knows only its own job and would close the connection with
    // this one still open.
    oRoad.Close();
}
} // namespace
