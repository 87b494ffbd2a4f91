// The angular sectors of the tunnel job: the "ScanAngLimit" records as the model writes
// them and as others leave them, read, stored, rewritten and deleted, the default sector,
// the normalised readings and the iterator's walk, search and deletion.
#include "CVN_AngularLimitsAccessor.h"
#include "CVN_AngularLimitsIterator.h"
#include "CVN_AngularLimitsModel.h"
#include "CVN_ScanPhysicalLimits.h"
#include "SqlRows.h"
#include "TunnelJobAsActive.h"

#include "ODM/DbFaultC.h"
#include "ODM/DbGenericResultC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// Enters sectors through the model, then checks them from two sides: the model's own list, and the
// rows that SQL queries find in the job. The two can differ on purpose, since the iterator's
// deletion shortens only the list while the model's deletion of all removes the records too.
// Sectors are addressed by their place in the list, so the iterator tests are about keeping a
// position valid while the list changes.
constexpr double PI = std::numbers::pi;

class AngularLimitsModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        // A planned database fault is static state and would reach into the next test, so it is
        // cleared before and after each one.
        ODM::DbFaultC::Clear();
    }
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        UTL::SetReportSink(nullptr);
    }
    // A record as another program may leave it: only the fields given.
    void WriteRecord(const std::vector<std::pair<const char*, ODM::DbVariantC>>& vFields)
    {
        ODM::DbGenericResultC oRecord = m_oJob.Job().CreateRecord(ODM::DbObjectC(), "ScanAngLimit", "10131", 0.0);
        for (const auto& [pszKey, oValue] : vFields)
        {
            oRecord.SetField(pszKey, oValue);
        }
    }
    // Stores a sector the way an operator's entry would: the current sector is reset, filled by
    // the setters and then stored, so no value of the sector entered before remains. The ASSERT
    // leaves only this function; the calling test goes on.
    void Enter(const wchar_t* pszName, double dStart, double dEnd, bool bActive, double dIncrement)
    {
        m_oModel.ResetCurrentAngLimit();
        m_oModel.SetLimitId(StringC(pszName));
        m_oModel.SetAngleStart(dStart);
        m_oModel.SetAngleEnd(dEnd);
        m_oModel.SetMeasStatus(bActive);
        m_oModel.SetDistIncrement(dIncrement);
        ASSERT_TRUE(m_oModel.StoreNewAngLimit());
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> vNames;
        for (const CVN::AngularSectorC& oSector : m_oModel.GetSectors())
        {
            vNames.push_back(oSector.m_strName.ToUtf8());
        }
        return vNames;
    }
    // One row of record id, key and value for each stored field, by record and then by key. A
    // record of five fields gives five rows, with _AngleEnd first, _LimitId at index 3 and
    // _MeasStatus at index 4.
    SqlRows::RowsT StoredFields()
    {
        return SqlRows::Query(m_oJob.Path(), "SELECT r.id, f.key, f.value FROM records r JOIN fields f ON f.record_id = r.id "
                                             "WHERE r.table_name = 'ScanAngLimit' ORDER BY r.id, f.key");
    }

    // The job is declared before the model, so it is built first and destroyed last.
    TunnelJobAsActive m_oJob{"anglimits"};
    CVN::AngularLimitsModelC m_oModel;
};

TEST_F(AngularLimitsModelTest, StoredSectorsAreRecordsOfTheirFiveFieldsAndReadBackInOrder)
{
    ASSERT_TRUE(m_oModel.ReadAngLimitsFromJbx());
    EXPECT_TRUE(m_oModel.GetSectors().empty()) << "an empty job";
    const std::wstring strLong(300, L'S');
    Enter(strLong.c_str(), 1.0, 5.0, true, 0.25);
    Enter(L"2", 2.0, 0.5, false, 0.75);
    const SqlRows::RowsT vRows = StoredFields();
    // Two sectors of five fields each.
    ASSERT_EQ(10u, vRows.size()) << "no declared-only field is written";
    EXPECT_EQ((std::vector<std::string>{vRows[0][0], "_AngleEnd", "5.0"}), vRows[0]);
    EXPECT_EQ((std::vector<std::string>{vRows[0][0], "_LimitId", std::string(300, 'S')}), vRows[3]) << "a long name whole";
    EXPECT_EQ((std::vector<std::string>{vRows[0][0], "_MeasStatus", "1"}), vRows[4]);
    EXPECT_EQ((std::vector<std::string>{"NULL", "ScanAngLimit"}),
              SqlRows::Query(m_oJob.Path(), "SELECT CASE WHEN owner_kind = 0 THEN 'NULL' END, table_name FROM records "
                                            "WHERE table_name = 'ScanAngLimit' LIMIT 1")[0])
        << "without owner";
    // A second model has an empty list of its own, so what it shows after reading can come only
    // from the records.
    CVN::AngularLimitsModelC oOther;
    ASSERT_TRUE(oOther.ReadAngLimitsFromJbx());
    ASSERT_EQ(2u, oOther.GetSectors().size());
    const CVN::AngularSectorC& oSecond = oOther.GetSectors()[1];
    EXPECT_EQ(StringC(L"2"), oSecond.m_strName);
    EXPECT_DOUBLE_EQ(2.0, oSecond.m_dAngleStart);
    // The end 0.5 lies below the start 2.0: the pair is stored and read as entered, neither
    // swapped nor refused.
    EXPECT_DOUBLE_EQ(0.5, oSecond.m_dAngleEnd);
    EXPECT_FALSE(oSecond.m_bActive);
    EXPECT_DOUBLE_EQ(0.75, oSecond.m_dDistIncrement);
    EXPECT_EQ(strLong, std::wstring(oOther.GetSectors()[0].m_strName.GetWStr()));
}

TEST_F(AngularLimitsModelTest, RecordsOthersWroteReadTheirAbsentFieldsAsDefaultsAndANamelessOneEndsTheReading)
{
    WriteRecord({{"_LimitId", ODM::DbVariantC(ODM::VT_WText, L"A", -1)}});
    WriteRecord({{"_LimitId", ODM::DbVariantC(ODM::VT_WText, L"B", -1)},
                 {"_AngleStart", ODM::DbVariantC(ODM::VT_Double, 1.5, ODM::UK_Angle)}});
    WriteRecord({{"_AngleStart", ODM::DbVariantC(ODM::VT_Double, 2.0, ODM::UK_Angle)}});
    WriteRecord({{"_LimitId", ODM::DbVariantC(ODM::VT_WText, L"D", -1)}});
    // The third record has no _LimitId. Reading stops there and returns false, but keeps the two
    // sectors already read; D, though well formed, is not reached.
    EXPECT_FALSE(m_oModel.ReadAngLimitsFromJbx());
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), Names()) << "the sectors before the nameless record";
    const CVN::AngularSectorC& oFirst = m_oModel.GetSectors()[0];
    EXPECT_FALSE(oFirst.m_bActive);
    EXPECT_EQ(0.0, oFirst.m_dDistIncrement);
    EXPECT_EQ(0.0, oFirst.m_dAngleEnd);
    EXPECT_EQ(1.5, m_oModel.GetSectors()[1].m_dAngleStart);
}

TEST_F(AngularLimitsModelTest, AnUpdateRewritesTheRecordOrOnlyTheListWhenTheRecordIsGone)
{
    Enter(L"1", 1.0, 5.0, true, 0.5);
    Enter(L"2", 2.0, 1.0, true, 0.5);
    // A copy of the list's sector that carries its record handle, through which the update finds
    // the record to rewrite. The list itself changes only by the update.
    CVN::AngularSectorC oSector = m_oModel.GetSectors()[1];
    oSector.m_bActive = false;
    oSector.m_strName = StringC(L"X");
    ASSERT_TRUE(m_oModel.UpdateAngLimitResult(oSector, 1));
    // Descending key order puts _MeasStatus before _LimitId.
    EXPECT_EQ((std::vector<std::string>{"0", "X"}),
              SqlRows::Column(m_oJob.Path(), "SELECT f.value FROM fields f WHERE f.record_id = " +
                                                 std::to_string(oSector.m_oRecord.GetId()) +
                                                 " AND f.key IN ('_MeasStatus', '_LimitId') ORDER BY f.key DESC"));
    // The handle is copied and the record deleted through the copy; the sector still refers to the
    // record that is gone.
    ODM::DbGenericResultC oRecord = oSector.m_oRecord;
    oRecord.Delete();
    oSector.m_dDistIncrement = 2.0;
    EXPECT_TRUE(m_oModel.UpdateAngLimitResult(oSector, 1)) << "a vanished record is no error";
    EXPECT_EQ(2.0, m_oModel.GetSectors()[1].m_dDistIncrement);
    EXPECT_EQ(5u, StoredFields().size()) << "nothing written for it";
    // A sector that was never stored has no record at all. That is refused, unlike a record that
    // existed and has vanished.
    CVN::AngularSectorC oUnstored;
    EXPECT_FALSE(m_oModel.UpdateAngLimitResult(oUnstored, 0));
}

TEST_F(AngularLimitsModelTest, DeletingAllThenTheDefaultLeavesOneSectorOverThePhysicalLimits)
{
    EXPECT_TRUE(m_oModel.DeleteAllAngularLimits()) << "an empty list";
    Enter(L"7", 1.0, 0.5, true, 0.3);
    Enter(L"3", 2.0, 1.5, false, 0.3);
    ASSERT_TRUE(m_oModel.DeleteAllAngularLimits());
    EXPECT_TRUE(m_oModel.GetSectors().empty());
    EXPECT_TRUE(StoredFields().empty());
    // Creating the default stores a new sector, yet the mode chosen here has to be the same
    // afterwards.
    m_oModel.SetEditMode(CVN::AngularLimitsModelC::EDIT_Existing);
    ASSERT_TRUE(m_oModel.CreateDefaultAngLimit());
    ASSERT_EQ(1u, m_oModel.GetSectors().size());
    const CVN::AngularSectorC& oDefault = m_oModel.GetSectors()[0];
    const CVN::ScanPhysicalLimitsC oLimits;
    // The name starts again at 1 whatever the deleted sectors were called, and the increment 0.5
    // is the default's own, not the 0.3 entered above.
    EXPECT_EQ(StringC(L"1"), oDefault.m_strName);
    EXPECT_DOUBLE_EQ(oLimits.GetStartZenith(), oDefault.m_dAngleStart);
    EXPECT_DOUBLE_EQ(oLimits.GetEndZenith(), oDefault.m_dAngleEnd);
    EXPECT_TRUE(oDefault.m_bActive);
    EXPECT_DOUBLE_EQ(0.5, oDefault.m_dDistIncrement);
    EXPECT_EQ(CVN::AngularLimitsModelC::EDIT_Existing, m_oModel.GetEditMode()) << "the edit mode stays";
    EXPECT_EQ(5u, StoredFields().size());
}

// The table walks the sectors with an iterator of its own, which stands on the second of
// two when all are deleted and the default stored: it reads the one sector there is, not
// the place past the end.
TEST_F(AngularLimitsModelTest, AnIteratorWhoseListShrankBeneathItStandsOnTheLastSector)
{
    Enter(L"1", 1.0, 0.5, true, 0.3);
    Enter(L"2", 2.0, 1.5, true, 0.3);
    CVN::AngularLimitsIteratorC oTable(&m_oModel);
    ASSERT_TRUE(oTable.Next());
    ASSERT_TRUE(m_oModel.DeleteAllAngularLimits());
    ASSERT_TRUE(m_oModel.CreateDefaultAngLimit());
    // The iterator stood at 1 when the list shrank to one sector, so its position is brought back
    // to 0, the last valid place.
    EXPECT_EQ(0u, oTable.GetPosition());
    EXPECT_TRUE(oTable.IsAtFirst() && oTable.IsAtLast());
    EXPECT_EQ(StringC(L"1"), oTable.GetElementStr());
    CVN::AngularSectorC oSector;
    ASSERT_TRUE(oTable.GetCurrentSector(oSector));
    EXPECT_EQ(StringC(L"1"), oSector.m_strName);
    EXPECT_FALSE(oTable.Next());
    // Clone hands over a new iterator that the caller must delete, hence the unique_ptr.
    std::unique_ptr<GUI::ListIteratorC> poCopy(oTable.Clone());
    EXPECT_EQ(StringC(L"1"), poCopy->GetElementStr());
    ASSERT_TRUE(oTable.DeleteSelected());
    EXPECT_TRUE(m_oModel.GetSectors().empty());
}

TEST_F(AngularLimitsModelTest, AFailedDeletionOfAllKeepsTheSectorsAndTheirRecords)
{
    Enter(L"1", 1.0, 0.5, true, 0.3);
    Enter(L"2", 2.0, 1.5, true, 0.3);
    // The fault strikes at the commit, after the deletions themselves. The records must come back,
    // and the list may be emptied only once the commit has succeeded.
    ODM::DbFaultC::FailAt("Commit");
    EXPECT_FALSE(m_oModel.DeleteAllAngularLimits());
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), Names());
    EXPECT_EQ(10u, StoredFields().size());
}

TEST_F(AngularLimitsModelTest, NormalisedReadingsLieInOneTurnAroundTheZenith)
{
    // The result lies above -PI and up to PI, with PI itself kept: 3 PI becomes PI, not -PI. A
    // reading of 5.0 becomes 5.0 - 2 PI, about -1.283, and -1.0 is in range already.
    const std::pair<double, double> aCases[] = {
        {PI, PI}, {1.5 * PI, -0.5 * PI}, {0.0, 0.0}, {2.0 * PI - 0.01, -0.01}, {3.0 * PI, PI}, {-1.0, -1.0}, {5.0, 5.0 - 2.0 * PI}};
    for (const auto& [dReading, dNormal] : aCases)
    {
        EXPECT_NEAR(dNormal, CVN::AngularLimitsModelC::NormalizeAngle(dReading), 1e-12) << dReading;
    }
}

TEST_F(AngularLimitsModelTest, TheIteratorWalksSearchesAndDeletes)
{
    CVN::AngularLimitsIteratorC& oIterator = *m_oModel.GetAngLimitsListIterator();
    EXPECT_TRUE(oIterator.IsEmpty());
    EXPECT_TRUE(oIterator.IsAtFirst() && oIterator.IsAtLast());
    EXPECT_FALSE(oIterator.SearchName(StringC(L"1"), true)) << "nothing to find";
    // The positions are B 0, D 1, B 2 and C 3: unsorted and with one name twice, so that the
    // searches can tell the first match from a later one.
    for (const wchar_t* pszName : {L"B", L"D", L"B", L"C"})
    {
        Enter(pszName, 1.0, 0.5, true, 0.5);
    }
    const struct
    {
        // An exact search takes the first of equal names, B at 0. The nearest search takes the
        // smallest name not below the key, so BB gives C at 3 although D comes earlier in the
        // list; for Z, above all names, it succeeds at position 0.
        const wchar_t* pszKey;
        bool bNearest;
        bool bFound;
        size_t nPosition;
    } aSearches[] = {{L"D", false, true, 1}, {L"B", false, true, 0}, {L"A", false, false, 0}, {L"BB", true, true, 3},
                     {L"B", true, true, 0}, {L"Z", true, true, 0}, {L"C", true, true, 3}};
    for (const auto& oCase : aSearches)
    {
        // Each search starts from the last sector, at 3, so a failed one that must not move is
        // told apart from one that went to the start.
        oIterator.GoToEnd(true);
        const size_t nBefore = oIterator.GetPosition();
        EXPECT_EQ(oCase.bFound, oIterator.SearchName(StringC(oCase.pszKey), oCase.bNearest)) << oCase.pszKey;
        EXPECT_EQ(oCase.bFound ? oCase.nPosition : nBefore, oIterator.GetPosition()) << oCase.pszKey;
    }
    oIterator.GoToEnd(false);
    EXPECT_TRUE(oIterator.Next());
    EXPECT_EQ(StringC(L"D"), oIterator.GetElementStr());
    // Deleting the first stays on the new first; any other moves one back.
    const struct
    {
        size_t nAt;
        std::vector<std::string> vRest;
        size_t nThen;
    } aDeletes[] = {{2, {"B", "D", "C"}, 1}, {0, {"D", "C"}, 0}, {1, {"D"}, 0}};
    // Each case goes on with the list the one before left: from B D B C, deleting at 2 leaves B D
    // C, at 0 then D C, and at 1 then D.
    for (const auto& oCase : aDeletes)
    {
        oIterator.GoToEnd(false);
        for (size_t n = 0; n < oCase.nAt; ++n)
        {
            oIterator.Next();
        }
        ASSERT_TRUE(oIterator.DeleteSelected());
        EXPECT_EQ(oCase.vRest, Names());
        EXPECT_EQ(oCase.nThen, oIterator.GetPosition());
    }
    // Four sectors of five fields: DeleteSelected takes the sector from the list and leaves its
    // record in the job.
    EXPECT_EQ(20u, StoredFields().size()) << "the records stay";
    CVN::AngularSectorC oSector;
    EXPECT_TRUE(oIterator.GetCurrentSector(oSector));
    EXPECT_EQ(StringC(L"D"), oSector.m_strName);
    ASSERT_TRUE(oIterator.DeleteSelected());
    // With the list empty there is no current sector and nowhere to go; both calls say so by
    // returning false.
    EXPECT_FALSE(oIterator.GetCurrentSector(oSector));
    EXPECT_FALSE(oIterator.Next());
}
} // namespace
