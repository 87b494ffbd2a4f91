// Taking job points into a group: the iterator over the group and its tables, which job
// points can be targets, points of another data job copied, found or overwritten by their
// class, the class-15 point standing for its id, and one message of a kind a run.
#include "ABL/AppSystemInfoC.h"
#include "ABL/PointListIteratorC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "PointGroupFixture.h"
#include "SOA_DataManagementController.h"
#include "SOA_PointListDynCtrlC.h"
#include "SOA_PointListFromJobDynCtrlC.h"
#include "SOA_PointListIteratorC.h"
#include "ABL/PointStoreC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/PrismSearchConfigC.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
// A group on the heap, as the lists hold it by reference.
struct GroupS
{
    // The constructor takes one reference and the destructor gives it back, so the model is
    // released rather than deleted. Do not copy a GroupS: each copy would release a reference that
    // was taken once.
    explicit GroupS(SOA::SetsModelC* poSets) : poModel(new SOA::PointsListsModelC(poSets)) { poModel->AddRef(); }
    ~GroupS() { poModel->Release(); }
    SOA::PointsListsModelC* poModel;
};

// Two jobs are open in these tests: the fixture's m_oJob, into which points are measured, and
// m_oData, from which points can be taken. Message boxes are answered from m_vstrAnswers and their
// numbers collected in m_vlBoxes, so a test can check both what was asked and how often.
class PointListImportTest : public PointGroupFixture
{
protected:
    void SetUp() override
    {
        PointGroupFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Data"), ODM::DEV_LocalMemory));
        m_oData.Attach(&m_oConnection);
        m_oData.OpenJob(StringC(L"Data"));
        // Stands in for the user at each modal box. The number is noted first, so a box counts
        // even when no answer is left; in that case no key is returned. Otherwise the first answer
        // is used up, and several questions take their answers in the order of the list.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            if (m_vstrAnswers.empty())
            {
                return std::optional<GUI::KeyC>();
            }
            const std::optional<GUI::KeyC> oKey = GUI::KeyC::Parse(m_vstrAnswers.front());
            m_vstrAnswers.erase(m_vstrAnswers.begin());
            return oKey;
        });
    }
    void TearDown() override
    {
        // The handler holds this fixture's address, so it has to go before the fixture does.
        // Likewise the data job is cleared from the system information, which was given a pointer
        // to it, before m_oData is closed.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        // The current setup outlives a test. Left in place, its station ST could have points
        // refused in a later one.
        TPI::InstrumentSetupC::ClearCurrent();
        m_oData.Close();
        PointGroupFixture::TearDown();
    }
    // Chooses which job counts as the data job. With m_oJob, points are taken from the measurement
    // job itself; with m_oData they come from another job and have to be imported.
    void UseDataJob(ODM::DbDatabaseC& oJob)
    {
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &oJob, oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
    }
    static ODM::DbObjectC Store(ODM::DbDatabaseC& oJob, const wchar_t* pszId, short nClass, short nDimension = 3,
                                double dEast = 10.0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_nPointClass = nClass;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = 20.0;
        // Only a two-dimensional point loses its height. A one-dimensional one still gets east and
        // north values, so whoever shows or uses the point must go by m_nDimension and not by
        // whether a coordinate is there.
        oPoint.m_dHeight = nDimension == 2 ? ODM::DB_UNDEFINED_DOUBLE : 3.0;
        oPoint.m_nDimension = nDimension;
        return oJob.StorePoint(oPoint);
    }
    static std::vector<std::string> Ids(SOA::PointsListsModelC& oModel)
    {
        std::vector<std::string> vIds;
        for (const SOA::PointInfoC& oPoint : oModel.GetPoints())
        {
            vIds.push_back(oPoint.strPointId.ToUtf8());
        }
        return vIds;
    }
    // Counts the points with this id in the measurement job, whatever their class, which tells an
    // overwritten point (still 1) from a copy beside it (2).
    size_t MeasPointCount(const wchar_t* pszId) const
    {
        ODM::DbPointFilterS oFilter;
        oFilter.m_strId = StringC(pszId);
        return m_oJob.FindPoints(oFilter).size();
    }

    ODM::DbDatabaseC m_oData;
    std::vector<long> m_vlBoxes;
    // The keys that answer the next questions (F3 to F6 of the overwrite question).
    std::vector<std::string> m_vstrAnswers;
};

TEST_F(PointListImportTest, IteratorMovesDeletesAndSearchesOnTheGroupsCurrentRow)
{
    GroupS oGroup(m_poModel);
    SOA::PointListIteratorC oEmpty(oGroup.poModel);
    // In an empty group the iterator is at both ends at once, and no move or deletion succeeds.
    EXPECT_TRUE(oEmpty.IsAtBegin());
    EXPECT_TRUE(oEmpty.IsAtEnd());
    EXPECT_FALSE(oEmpty.Advance());
    EXPECT_FALSE(oEmpty.GoBack());
    EXPECT_FALSE(oEmpty.Delete());

    // The ids are in text order, in which P12 comes before P2. The inexact searches below depend
    // on that.
    for (const wchar_t* pszId : {L"P1", L"P12", L"P2"})
    {
        SOA::PointInfoC oPoint;
        oPoint.strPointId = StringC(pszId);
        oGroup.poModel->GetPoints().push_back(oPoint);
    }
    SOA::PointListIteratorC oIterator(oGroup.poModel);
    // The copy is never moved itself. It follows because the current row is kept in the group and
    // not in the iterator.
    SOA::PointListIteratorC oSecond(oIterator);
    EXPECT_TRUE(oIterator.Advance());
    EXPECT_EQ(oSecond.GetElementStr().ToUtf8(), "P12") << "every iterator shares the group's row";
    EXPECT_FALSE(oIterator.Search(StringC(L"P10"), false));
    EXPECT_EQ(oIterator.GetElementStr().ToUtf8(), "P12");
    EXPECT_FALSE(oIterator.Search(StringC(L"p2"), false)) << "an exact search counts the case";
    ASSERT_TRUE(oIterator.Search(StringC(L"P2"), false));
    // With true as second argument the search settles for the next id above the key. P10 lies
    // between P1 and P12 as text, so the row goes from P2 back to P12.
    EXPECT_TRUE(oIterator.Search(StringC(L"P10"), true));
    EXPECT_EQ(oIterator.GetElementStr().ToUtf8(), "P12");
    EXPECT_TRUE(oIterator.Search(StringC(L"Z"), true));
    EXPECT_EQ(oIterator.GetElementStr().ToUtf8(), "P1") << "nothing above the key: the first point";
    EXPECT_FALSE(oIterator.SearchUnique(StringC(L"abc"), false));

    // GoToEnd(true) goes to the last row and GoToEnd(false) to the first. From P1, P12, P2 the
    // deletions take P2, then P1, then P12, and after each the current row must be one that still
    // exists.
    oIterator.GoToEnd(true);
    ASSERT_TRUE(oIterator.Delete());
    EXPECT_EQ(oIterator.GetElementStr().ToUtf8(), "P12") << "the row before the deleted last one";
    oIterator.GoToEnd(false);
    ASSERT_TRUE(oIterator.Delete());
    EXPECT_EQ(oIterator.GetElementStr().ToUtf8(), "P12") << "the first went: the new first";
    ASSERT_TRUE(oIterator.Delete());
    EXPECT_TRUE(oIterator.IsEmpty());
}

TEST_F(PointListImportTest, GroupTableShowsClassCodeReflectorAndSettings)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = StringC(L"K1");
    oPoint.m_nPointClass = 35;
    oPoint.m_strCode = StringC(L"WALL");
    GroupS oGroup(m_poModel);
    SOA::PointInfoC oCoded;
    // The entry itself gets no class and no code. Those two cells can only come from the job point
    // behind refPoint, while reflector, height and aiming come from the entry.
    oCoded.strPointId = StringC(L"K1");
    oCoded.refPoint = m_oJob.StorePoint(oPoint);
    oCoded.strTargetType = StringC(L"Reflectorless");
    oCoded.dTargetHeight = 1.5;
    oCoded.eTargetAiming = 2;
    SOA::PointInfoC oBare;
    oBare.strPointId = StringC(L"A");
    oBare.refPoint = m_vecPoints[0];
    oBare.strTargetType = StringC(L"NoSuchPrism");
    // K1 stands before A on purpose: the table keeps the order of the group and does not sort by
    // id.
    oGroup.poModel->GetPoints() = {oCoded, oBare};

    SOA::PointListDynCtrlC oTable(oGroup.poModel);
    oTable.Refresh(true);
    ASSERT_EQ(oTable.GetRowCount(), 2U);
    const short nFirst = oTable.GetRowIds()[0];
    const short nSecond = oTable.GetRowIds()[1];
    EXPECT_EQ(oTable.GetCellText(SOA::PointListDynCtrlC::COL_Class, nFirst).ToUtf8(), "Measured");
    EXPECT_EQ(oTable.GetCellText(SOA::PointListDynCtrlC::COL_Code, nFirst).ToUtf8(), "WALL");
    EXPECT_EQ(oTable.GetCellText(SOA::PointListDynCtrlC::COL_Reflector, nFirst).ToUtf8(), "Reflectorless");
    EXPECT_EQ(oTable.GetCellText(SOA::PointListDynCtrlC::COL_TargetHeight, nFirst).ToUtf8(), "1.500");
    EXPECT_EQ(oTable.GetCellText(SOA::PointListDynCtrlC::COL_Aiming, nFirst).ToUtf8(), "Search");
    // A job point without a code shows dashes, while one without a class leaves its cell empty.
    EXPECT_EQ(oTable.GetCellText(SOA::PointListDynCtrlC::COL_Code, nSecond).ToUtf8(), "-----");
    EXPECT_EQ(oTable.GetCellText(SOA::PointListDynCtrlC::COL_Class, nSecond).ToUtf8(), "");
    EXPECT_EQ(oTable.GetCellText(SOA::PointListDynCtrlC::COL_Reflector, nSecond).ToUtf8(), "NoSuchPrism")
        << "a reflector the instrument does not know keeps its name";
    EXPECT_EQ(oTable.GetConfigCount(), 5U);
}

TEST_F(PointListImportTest, JobTableShowsGridCellsByDimensionAndTheMarks)
{
    UseDataJob(m_oData);
    // N1 has a position but no height and H1 only counts as a height, so each has a cell that must
    // show the placeholder.
    const ODM::DbObjectC oPlan = Store(m_oData, L"N1", 0, 2, 12.5);
    Store(m_oData, L"H1", 0, 1);
    GroupS oGroup(m_poModel);
    // A mark left from earlier use, matching no point of the job. Building the table has to clear
    // it, or old marks would be taken along with the next import.
    oGroup.poModel->GetJobPointSelection().push_back({StringC(L"old"), 77, true});
    SOA::PointListFromJobDynCtrlC oTable(oGroup.poModel);
    EXPECT_TRUE(oGroup.poModel->GetJobPointSelection().empty()) << "a new table starts without marks";
    ODM::DbPointS oData;
    // A mark carries the point's id and its unique number, and the number is known only after the
    // point is read back. The mark is set after the table is built, since building it empties the
    // selection.
    m_oData.LoadPoint(oPlan, oData);
    oGroup.poModel->GetJobPointSelection().push_back({oData.m_strId, oData.m_ulUniqueId, true});
    oTable.Refresh(true);
    ASSERT_EQ(oTable.GetRowCount(), 2U);
    const short nPlan = oTable.GetRowIds()[0];
    const short nHeight = oTable.GetRowIds()[1];
    EXPECT_EQ(oTable.GetCellText(SOA::PointListFromJobDynCtrlC::COL_First, nPlan).ToUtf8(), "12.5000");
    EXPECT_EQ(oTable.GetCellText(SOA::PointListFromJobDynCtrlC::COL_Height, nPlan).ToUtf8(), "<No code>");
    EXPECT_EQ(oTable.GetCellText(SOA::PointListFromJobDynCtrlC::COL_Selected, nPlan).ToUtf8(), "Yes");
    // H1 was stored with an east value of 10.0, yet the cell shows the placeholder: the dimension
    // decides, not the stored number.
    EXPECT_EQ(oTable.GetCellText(SOA::PointListFromJobDynCtrlC::COL_First, nHeight).ToUtf8(), "<No code>");
    EXPECT_EQ(oTable.GetCellText(SOA::PointListFromJobDynCtrlC::COL_Height, nHeight).ToUtf8(), "3.0000");
    EXPECT_EQ(oTable.GetCellText(SOA::PointListFromJobDynCtrlC::COL_Selected, nHeight).ToUtf8(), "No");
    EXPECT_EQ(oTable.GetConfigCount(), 7U);
}

TEST_F(PointListImportTest, UnusablePointsAreRefusedWithOneMessageOfAKindARun)
{
    UseDataJob(m_oJob);
    // Makes ST the current station. A set cannot aim at the point it is measured from, so points
    // with that id are refused.
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(0.0, 0.0, 0.0, 3, 3), 1.5F, 0.0, StringC(L"ST"));
    Store(m_oJob, L"H1", 0, 1);
    Store(m_oJob, L"ST", 0);
    Store(m_oJob, L"H2", 0, 1);
    Store(m_oJob, L"ST", 0);
    GroupS oGroup(m_poModel);
    // The null rows and the true ask for every point of the job. The fixture's A, B and C are
    // taken. H1 brings 5031 and the first ST 5005, H2 is refused silently because 5031 was already
    // shown in this run, and the second ST brings 5005 again.
    oGroup.poModel->AddPointsFromJob(&m_oJob, &m_oJob, nullptr, true);
    EXPECT_EQ(Ids(*oGroup.poModel), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(m_vlBoxes, (std::vector<long>{5031, 5005, 5005})) << "the station is told every time";
}

TEST_F(PointListImportTest, AddingKeepsOneEntryPerPointAndOnlyTheMarkedOnes)
{
    UseDataJob(m_oJob);
    GroupS oGroup(m_poModel);
    // The same job point is refused the second time and a null reference at once, so the group
    // keeps one entry for A.
    EXPECT_TRUE(oGroup.poModel->AddPointToList(m_vecPoints[0]));
    EXPECT_FALSE(oGroup.poModel->AddPointToList(m_vecPoints[0]));
    EXPECT_FALSE(oGroup.poModel->AddPointToList(ODM::DbObjectC()));
    ODM::DbPointS oData;
    m_oJob.LoadPoint(m_vecPoints[2], oData);
    // C is marked, while B is in the selection with its mark off. Being in the selection is thus
    // not enough to be taken.
    oGroup.poModel->GetJobPointSelection() = {{oData.m_strId, oData.m_ulUniqueId, true}, {StringC(L"B"), 2, false}};
    ABL::PointListIteratorC oRows(&m_oJob);
    // The false at the end limits the run to marked points. A is already in the group from above
    // and C joins it.
    oGroup.poModel->AddPointsFromJob(&m_oJob, &m_oJob, &oRows, false);
    EXPECT_EQ(Ids(*oGroup.poModel), (std::vector<std::string>{"A", "C"}));
}

// A measured point takes what it was measured with, the reflector by its name (the
// reflectorless one by the common word) and the prism search's target view among it.
TEST_F(PointListImportTest, AMeasuredPointTakesItsMeasurementsReflectorAndTargetView)
{
    UseDataJob(m_oJob);
    const struct
    {
        const wchar_t* pszId;
        const wchar_t* pszReflector;
        int nTargetView;
        const char* pszTaken;
    } aCases[] = {{L"M1", L"Vorta Mini Prism", 1, "Vorta Mini Prism"}, {L"M2", L"Reflectorless", 0, "Reflectorless"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszTaken);
        // Reflector and target view are made the active settings before the record is written. The
        // record itself is given nothing but its mode, so what the group finds later was stored
        // from these active settings.
        TPI::MeasConfigC oConfig;
        TPI::MeasConfigC::ReflectorS oReflector;
        ASSERT_TRUE(TPI::MeasConfigC::GetReflectorDef(StringC(oCase.pszReflector), oReflector));
        ASSERT_TRUE(oConfig.SetReflector(oReflector));
        ASSERT_TRUE(oConfig.Activate());
        TPI::PrismSearchConfigC oSearch;
        ASSERT_TRUE(oSearch.Get());
        ASSERT_TRUE(oSearch.SetTargetViewMode(oCase.nTargetView));
        ASSERT_TRUE(oSearch.Activate());
        const ODM::DbObjectC oPoint = Store(m_oJob, oCase.pszId, 35);
        TPI::MeasDataC oRecord;
        oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
        ABL::PointStoreC::WriteMeasRecord(m_oJob, oPoint, oRecord);
        GroupS oGroup(m_poModel);
        ASSERT_TRUE(oGroup.poModel->AddPointToList(oPoint));
        const SOA::PointInfoC& oTaken = oGroup.poModel->GetPoints().front();
        EXPECT_TRUE(oTaken.bHasTargetType);
        EXPECT_EQ(oTaken.strTargetType.ToUtf8(), oCase.pszTaken);
        // The view counts as present in both cases. Mode 0 has to arrive as a stored "off" and not
        // as a missing value, which would be replaced by a default.
        EXPECT_TRUE(oTaken.bHasTargetViewMode);
        EXPECT_EQ(oTaken.bTargetViewMode, oCase.nTargetView != 0);
    }
}

// Where a point of another data job ends up, by its class and what the measurement job holds.
struct ImportCaseS
{
    // nMeasClass matters only when bInMeasJob is set. nMeasPoints is the number of points with the
    // id in the measurement job after the import, the existing one included.
    const char* pszName;
    short nClass;
    bool bInMeasJob;
    short nMeasClass;
    const char* pszAnswer;
    bool bTaken;
    size_t nMeasPoints;
    bool bAsked;
};

TEST_F(PointListImportTest, ImportPointByClassAndWhatTheMeasurementJobHolds)
{
    // Only a class 15 point meeting another of class 15 brings a question. Answering F6 still
    // takes a point, namely the one already there, whereas class 25 takes none although its point
    // exists.
    const ImportCaseS aCases[] = {
        {"not there: copied", 20, false, 0, "", true, 1, false},
        {"class 15 there, overwritten", 15, true, 15, "F4", true, 1, true},
        {"class 15 there, kept", 15, true, 15, "F6", true, 1, true},
        {"class 25 there: nothing", 25, true, 25, "", false, 1, false},
        {"class 35 there: a copy beside it", 35, true, 35, "", true, 2, false},
        {"class 40 of another class there: copied", 40, true, 35, "", true, 2, false},
        {"no class: nothing", 0, false, 0, "", false, 0, false},
    };
    UseDataJob(m_oData);
    for (const ImportCaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // Builds an id of its own for each case, such as I15xF4, I15xF6 or I25x. With a shared id,
        // the points left by an earlier case would change what the next one finds and counts.
        const std::wstring strId = L"I" + std::to_wstring(oCase.nClass) + (oCase.bInMeasJob ? L"x" : L"") +
                                   StringC::FromUtf8(oCase.pszAnswer).Std();
        // The source lies at east 99 and an existing point at east 1, so the coordinate tells
        // afterwards which of the two the result stands for.
        const ODM::DbObjectC oSource = Store(m_oData, strId.c_str(), oCase.nClass, 3, 99.0);
        ODM::DbObjectC oExisting;
        if (oCase.bInMeasJob)
        {
            oExisting = Store(m_oJob, strId.c_str(), oCase.nMeasClass, 3, 1.0);
        }
        // Boxes and answers are set anew for each case. Where no question is expected the answer
        // stays unused, and it must not be left for the next case.
        m_vlBoxes.clear();
        m_vstrAnswers = {oCase.pszAnswer};
        GroupS oGroup(m_poModel);
        ODM::DbObjectC oOut;
        oGroup.poModel->ImportPoint(oOut, oSource, &m_oData, &m_oJob);
        EXPECT_EQ(!oOut.IsNull(), oCase.bTaken);
        EXPECT_EQ(MeasPointCount(strId.c_str()), oCase.nMeasPoints);
        EXPECT_EQ(m_vlBoxes, oCase.bAsked ? std::vector<long>{1371} : std::vector<long>{});
        if (oCase.bTaken)
        {
            ODM::DbPointS oTaken;
            ASSERT_TRUE(m_oJob.LoadPoint(oOut, oTaken));
            const bool bKept = std::string(oCase.pszAnswer) == "F6";
            // After F6 the reference leads to the point that was already there, at east 1. After
            // an overwrite or a copy it leads to one with the data job's east 99.
            EXPECT_EQ(oTaken.m_dEast, bKept ? 1.0 : 99.0);
        }
    }
}

TEST_F(PointListImportTest, AnOverwriteAnswerForAllHoldsForTheRunAndAPointAnswerDoesNot)
{
    UseDataJob(m_oData);
    // All three points exist in both jobs with class 15, so each of them would bring the question
    // if no answer held for the rest.
    for (const wchar_t* pszId : {L"F1", L"F2", L"F3"})
    {
        Store(m_oData, pszId, 15, 3, 50.0);
        Store(m_oJob, pszId, 15, 3, 1.0);
    }
    GroupS oAll(m_poModel);
    // One answer is enough for three points, because F3 holds for the whole run. A second question
    // would show up as a second box.
    m_vstrAnswers = {"F3"};
    oAll.poModel->AddPointsFromJob(&m_oData, &m_oJob, nullptr, true);
    EXPECT_EQ(m_vlBoxes.size(), 1U) << "YES ALL asks once";
    EXPECT_EQ(MeasPointCount(L"F3"), 1U);

    // The new run asks again from its first point, so the F3 given before did not outlast its own
    // run. F6 holds for one point and is therefore needed three times.
    GroupS oEach(m_poModel);
    m_vlBoxes.clear();
    m_vstrAnswers = {"F6", "F6", "F6"};
    oEach.poModel->AddPointsFromJob(&m_oData, &m_oJob, nullptr, true);
    EXPECT_EQ(m_vlBoxes.size(), 3U) << "NO asks again for the next point";
    // Refusing to overwrite does not leave the points out: the measurement job's own ones go into
    // the group.
    EXPECT_EQ(Ids(*oEach.poModel), (std::vector<std::string>{"F1", "F2", "F3"}));
}

TEST_F(PointListImportTest, TheClassFifteenPointStandsForItsId)
{
    UseDataJob(m_oData);
    // The class 35 point is stored first, so simply taking the first one found would give east 5.
    // The three east values 5, 6 and 7 show which point was used.
    Store(m_oData, L"D1", 35, 3, 5.0);
    Store(m_oData, L"D1", 15, 3, 6.0);
    // Differs from D1 by case alone and is treated as the same id, so it gets no entry of its own.
    Store(m_oData, L"d1", 20, 3, 7.0);
    GroupS oGroup(m_poModel);
    oGroup.poModel->AddPointsFromJob(&m_oData, &m_oJob, nullptr, true);
    ASSERT_EQ(Ids(*oGroup.poModel), (std::vector<std::string>{"D1"})) << "one entry, and d1 counts as listed";
    ODM::DbPointS oTaken;
    ASSERT_TRUE(m_oJob.LoadPoint(oGroup.poModel->GetPoints()[0].refPoint, oTaken));
    EXPECT_EQ(oTaken.m_nPointClass, 15);
    EXPECT_EQ(oTaken.m_dEast, 6.0);
}
TEST_F(PointListImportTest, ThePickerRefusesWhatASetCannotAimAtOnlyOnF1)
{
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(0.0, 0.0, 0.0, 3, 3), 1.5F, 0.0, StringC(L"ST"));
    Store(m_oJob, L"H1", 0, 1);
    Store(m_oJob, L"ST", 0);
    struct PickS
    {
        const wchar_t* pszId;
        std::vector<long> vlBoxes;
    };
    // A can be aimed at and brings no box, H1 has only a height and brings 5031, and ST is the
    // current station and brings 5005.
    for (const PickS& oPick : {PickS{L"A", {}}, PickS{L"H1", {5031}}, PickS{L"ST", {5005}}})
    {
        SCOPED_TRACE(StringC(oPick.pszId).ToUtf8());
        m_vlBoxes.clear();
        // The picker is handed this iterator, and the test keeps the pointer to see where the list
        // stands. It is used only while the picker lives and is not deleted here.
        auto* poList = new ABL::PointListIteratorC(&m_oJob);
        SOA::SOADataManagementControllerC oPicker(nullptr, poList, 0, 0, nullptr);
        ASSERT_TRUE(oPicker.MarkPoint(StringC(oPick.pszId)));
        // Raised directly, the event passes even for H1 and ST. The box list compared below holds
        // at most one number, so the check was made on F1 alone.
        EXPECT_TRUE(oPicker.OnControllerEvent(ABL::DataManagementControllerC::EVT_PointChosen, 0))
            << "an event not raised by F1 passes";
        oPicker.OnF1Pressed();
        EXPECT_EQ(m_vlBoxes, oPick.vlBoxes);
        ODM::DbPointS oCurrent;
        // A refusal must not move the list, so that the user still sees the point the message was
        // about.
        ASSERT_TRUE(poList->GetCurrentObject(oCurrent));
        EXPECT_EQ(oCurrent.m_strId.ToUtf8(), StringC(oPick.pszId).ToUtf8()) << "the list stands on the point";
    }
}
TEST_F(PointListImportTest, ThePointsOwnSettingsReachTheTargetsHandedOver)
{
    GroupS oGroup(m_poModel);
    // The configuration differs from A's own settings in height and in precise aiming. Each value
    // found on a target therefore shows where it came from.
    m_poConfig->m_dTargetHeight = 1.2;
    m_poConfig->m_bPrecAim = false;
    SOA::PointInfoC oOwn;
    oOwn.strPointId = StringC(L"A");
    oOwn.refPoint = m_vecPoints[0];
    // The flag makes the value count as the point's own. B below has no flag set, so the
    // configuration supplies its settings.
    oOwn.bHasTargetHeight = true;
    oOwn.dTargetHeight = 0.1;
    oOwn.bHasPrecAim = true;
    oOwn.bPrecAim = true;
    oOwn.bHasTargetType = true;
    oOwn.strTargetType = StringC(L"Vorta Mini Prism");
    SOA::PointInfoC oDefault;
    oDefault.strPointId = StringC(L"B");
    oDefault.refPoint = m_vecPoints[1];
    oGroup.poModel->GetPoints() = {oOwn, oDefault};
    ASSERT_TRUE(oGroup.poModel->TransferToSetsModel());
    // Targets are numbered from 1, in the order of the group: 1 is A and 2 is B.
    const TPI::MeasConfigC& oFirst = m_poModel->GetTarget(1)->m_oMeasConfig;
    // The point holds its height as a double and the target as a float. 0.1 has no exact form in
    // either, so the comparison is made in float.
    EXPECT_FLOAT_EQ(oFirst.GetReflectorHeight(), 0.1F);
    EXPECT_TRUE(oFirst.GetPrecAim());
    EXPECT_EQ(oFirst.GetReflector().strName.ToUtf8(), "Vorta Mini Prism");
    const TPI::MeasConfigC& oSecond = m_poModel->GetTarget(2)->m_oMeasConfig;
    EXPECT_FLOAT_EQ(oSecond.GetReflectorHeight(), 1.2F) << "the configuration's where the point has none";
    EXPECT_FALSE(oSecond.GetPrecAim());
    for (unsigned short t = 1; t <= 2; ++t)
    {
        EXPECT_TRUE(m_poModel->GetTarget(t)->m_bMeasureDist && m_poModel->GetTarget(t)->m_bUseDist)
            << "a group's distances count in the results";
    }
}
} // namespace
