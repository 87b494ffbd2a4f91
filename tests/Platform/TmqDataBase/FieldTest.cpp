/*
 * Writes typed fields through records, accessors and attachments and reads them back, checking
 * values, kinds, key rules and which calls must fail. The fixture supplies the job open in m_poDb,
 * StorePoint gives the object that owns the records, and ErrorCode turns a failing call into a
 * number to compare. PointResultAccessorC reaches a record through a point and a table name, while
 * CreateRecord makes one directly. Two tests also look into the job file through RawField, which
 * uses its own SQLite connection and so sees what was stored rather than what the library reports.
 */
#include <sqlite3.h>
#include <cmath>
#include <limits>
#include "JobFixture.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace
{
// The same value is written and later expected, so a case needs no second copy of its data.
struct FieldCaseS
{
    const char* pszKey;
    ODM::DbVariantC oValue;
};

// Reads one stored field straight from the job file, past the library.
std::pair<int, std::string> RawField(const std::string& strPath, const char* pszKey)
{
    sqlite3* poSql = nullptr;
    sqlite3_open_v2(strPath.c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* poStmt = nullptr;
    sqlite3_prepare_v2(poSql, "SELECT typeof(value), value FROM fields WHERE key = ?1", -1, &poStmt, nullptr);
    // SQLITE_STATIC means SQLite takes no copy of the key, so pszKey must stay valid until the
    // statement is finalized.
    sqlite3_bind_text(poStmt, 1, pszKey, -1, SQLITE_STATIC);
    // SQLite's column type codes start at 1, so a first of 0 tells a test that no row was found.
    std::pair<int, std::string> oResult{0, ""};
    if (sqlite3_step(poStmt) == SQLITE_ROW)
    {
        // The type is taken before the text: fetching text may convert the value, and its type is
        // undefined afterwards.
        oResult.first = sqlite3_column_type(poStmt, 1);
        oResult.second.assign(reinterpret_cast<const char*>(sqlite3_column_text(poStmt, 1)),
                              sqlite3_column_bytes(poStmt, 1));
    }
    // The statement goes before the connection, since sqlite3_close refuses to close while a
    // statement is still open.
    sqlite3_finalize(poStmt);
    sqlite3_close(poSql);
    return oResult;
}

// The table name is the one thing the base class asks for here, so this class can stand for
// whatever table a test names.
class PointResultAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit PointResultAccessorC(const char* pszTable) : m_pszTable(pszTable) {}
    const char* GetTableName() const override { return m_pszTable; }

private:
    // Borrowed, not copied: the string must outlive the accessor, which the literals used in these
    // tests do.
    const char* m_pszTable;
};
} // namespace

using FieldTest = JobFixture;

TEST_F(FieldTest, EveryKindRoundTripsWithItsUnitKindAndSurvivesReopening)
{
    // Several values sit at a limit: 65535 is the largest unsigned 16-bit number and 4294967295
    // the largest unsigned 32-bit one. _Name mixes non-ASCII letters with a quote, a format mark
    // and an SQL comment start. _Nothing holds a default variant, which must still be found as a
    // field.
    const FieldCaseS aCases[] = {
        {"_Length", ODM::DbVariantC(ODM::VT_Double, 12.3456789012345, ODM::UK_Length)},
        {"_Direction", ODM::DbVariantC(ODM::VT_Double, 1.5408053219380187, ODM::UK_Angle)},
        {"_Ratio", ODM::DbVariantC(ODM::VT_Double, -0.0, ODM::UK_None)},
        {"_Short", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(-7), 0)},
        {"_Byte", ODM::DbVariantC(ODM::VT_Short, static_cast<long long>(255), 0)},
        {"_Scope", ODM::DbVariantC(ODM::VT_UShort, static_cast<unsigned short>(65535), 0)},
        {"_Enum", ODM::DbVariantC(ODM::VT_Long, -2147483647L, 0)},
        {"_LineId", ODM::DbVariantC(ODM::VT_UniqueId, 4294967295ul, 0)},
        {"_Flag", ODM::DbVariantC(ODM::VT_Bool, true, 0)},
        {"_DesignPoint", ODM::DbVariantC(ODM::VT_PointRef, 42ul, 0)},
        {"_Name", ODM::DbVariantC(ODM::VT_WText, L"Straße ø 3 %s '--", -1)},
        {"_EmptyName", ODM::DbVariantC(ODM::VT_WText, L"", -1)},
        {"_CutFill", ODM::DbVariantC(ODM::VT_Text, "Fill", -1)},
        {"_Nothing", ODM::DbVariantC()},
    };
    const ODM::DbObjectC oPoint = StorePoint(L"P1");
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(oPoint, "Kinds");
    for (const FieldCaseS& oCase : aCases)
    {
        oRecord.SetField(oCase.pszKey, oCase.oValue);
    }
    // The id is taken before the job closes, because it is what leads back to the record after
    // reopening.
    const unsigned long ulRecord = oRecord.GetId();
    m_poDb->Close();
    m_poDb->OpenJob(StringC(L"Test"));
    const ODM::DbGenericResultC oRead = m_poDb->GetRecord(ulRecord);
    for (const FieldCaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszKey);
        ODM::DbVariantC oValue;
        ASSERT_TRUE(oRead.GetField(oCase.pszKey, oValue));
        EXPECT_TRUE(oValue == oCase.oValue);
        // Kind and unit are compared on their own, so the test does not depend on whether
        // operator== looks at them.
        EXPECT_EQ(oCase.oValue.GetKind(), oValue.GetKind());
        EXPECT_EQ(oCase.oValue.GetUnit(), oValue.GetUnit());
    }
    // Checks the number itself as unsigned: passed through a signed 32-bit integer, 4294967295
    // would come back as -1.
    EXPECT_EQ(4294967295ul, [&] { ODM::DbVariantC o; oRead.GetField("_LineId", o); return o.GetULong(); }());
}

TEST_F(FieldTest, AnAbsentFieldIsNotZeroAndARewriteReplaces)
{
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(StorePoint(L"P1"), "T");
    // 99.0 is a marker that no field here holds, so a failed read that touched the holder would
    // show.
    ODM::DbVariantC oValue(ODM::VT_Double, 99.0, ODM::UK_Length);
    EXPECT_FALSE(oRecord.GetField("_Missing", oValue));
    EXPECT_EQ(99.0, oValue.GetDouble()) << "a failed read leaves the holder alone";

    oRecord.SetField("_Zero", ODM::DbVariantC(ODM::VT_Double, 0.0, ODM::UK_Length));
    // Only the return value separates a stored 0.0 from a missing field, so callers must check it.
    EXPECT_TRUE(oRecord.GetField("_Zero", oValue));
    // The rewrite changes the kind as well, from double to text. The key list below must still
    // hold one entry, which shows that the old field was replaced and not joined by a second.
    oRecord.SetField("_Zero", ODM::DbVariantC(ODM::VT_Text, "now text", -1));
    EXPECT_TRUE(oRecord.GetField("_Zero", oValue));
    EXPECT_EQ(ODM::VT_Text, oValue.GetKind());
    EXPECT_STREQ("now text", oValue.GetText());
    EXPECT_EQ(std::vector<std::string>{"_Zero"}, oRecord.GetFieldKeys());
    EXPECT_TRUE(oRecord.RemoveField("_Zero"));
    EXPECT_FALSE(oRecord.GetField("_Zero", oValue));
}

TEST_F(FieldTest, KeysHaveOneToSixteenCharacters)
{
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(StorePoint(L"P1"), "T");
    const ODM::DbVariantC oValue(ODM::VT_Short, static_cast<short>(1), 0);
    // This key has exactly 16 characters with its underscore; the next one adds a digit, makes 17
    // and is refused.
    EXPECT_EQ(0, ErrorCode([&] { oRecord.SetField("_CentreLineGrade", oValue); }));
    EXPECT_EQ(ODM::DBE_InvalidKey, ErrorCode([&] { oRecord.SetField("_CentreLineGrade1", oValue); }));
    EXPECT_EQ(ODM::DBE_InvalidKey, ErrorCode([&] { oRecord.SetField("", oValue); }));
    EXPECT_EQ(ODM::DBE_InvalidKey, ErrorCode([&] { oRecord.SetField(nullptr, oValue); }));
}

TEST_F(FieldTest, WideTextIsStoredAsUtf8)
{
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(StorePoint(L"P1"), "T");
    oRecord.SetField("_Name", ODM::DbVariantC(ODM::VT_WText, L"Öl€", -1));
    // Closed first, so that the separate connection reads a file the library has finished with.
    m_poDb->Close();
    const auto oRaw = RawField(m_oConnection.GetPath() + "/Test.tdb", "_Name");
    EXPECT_EQ(SQLITE_TEXT, oRaw.first);
    // Three characters become six bytes: two for the first, one for the l and three for the euro
    // sign. The l may follow \x96 directly because it is no hex digit and so ends the escape.
    EXPECT_EQ("\xC3\x96l\xE2\x82\xAC", oRaw.second);
}

TEST_F(FieldTest, OnePointCarriesRecordsOfSeveralTablesAndReadersCreateNone)
{
    const ODM::DbObjectC oPoint = StorePoint(L"P1");
    PointResultAccessorC oCrown("CVCrownPoints");
    PointResultAccessorC oSecond("CV2ndDTMPoints");
    PointResultAccessorC oReader("CVLayerPoints");
    oCrown.Attach(oPoint.GetHandle());
    oSecond.Attach(oPoint.GetHandle());
    oReader.Attach(oPoint.GetHandle());
    ODM::DbVariantC oValue;
    // Reading through an accessor whose table has no record yet gives false and must not create
    // one. The count of 2 below would be 3 otherwise.
    EXPECT_FALSE(oReader.GetField("_X", oValue));
    oCrown.SetField("_X", ODM::DbVariantC(ODM::VT_Double, 1.0, 1));
    oSecond.SetField("_X", ODM::DbVariantC(ODM::VT_Double, 2.0, 1));

    EXPECT_EQ(2u, m_poDb->ListRecords(oPoint).size()) << "the reader made no record";
    // A new accessor with the same table name must find the record already made for the point, and
    // read 1.0 from it.
    PointResultAccessorC oAgain("CVCrownPoints");
    oAgain.Attach(oPoint.GetHandle());
    ASSERT_TRUE(oAgain.GetField("_X", oValue));
    EXPECT_EQ(1.0, oValue.GetDouble());
    // Here the handle is a record's, not the point's. The accessor then uses that very record,
    // although its own table name is CVCrownPoints, and so reads 2.0 instead of 1.0.
    oAgain.Attach(m_poDb->FindRecord(oPoint, "CV2ndDTMPoints").GetHandle());
    ASSERT_TRUE(oAgain.GetField("_X", oValue));
    EXPECT_EQ(2.0, oValue.GetDouble());
}

TEST_F(FieldTest, AnUnboundAccessorReadsNothingAndRefusesWrites)
{
    PointResultAccessorC oAccessor("T");
    ODM::DbVariantC oValue;
    // Before Attach a read just reports nothing found, while a write is an error, since its value
    // would be lost.
    EXPECT_FALSE(oAccessor.GetField("_X", oValue));
    EXPECT_EQ(nullptr, oAccessor.GetResult());
    EXPECT_EQ(ODM::DBE_Unbound, ErrorCode([&] { oAccessor.SetField("_X", oValue); }));
    EXPECT_EQ(ODM::DBE_InvalidArgument, ErrorCode([&] { oAccessor.Attach(ODM::DbObjectC()); }));
    PointResultAccessorC oNoTable("");
    EXPECT_EQ(ODM::DBE_InvalidArgument, ErrorCode([&] { oNoTable.Attach(StorePoint(L"P")); }));
}

TEST_F(FieldTest, NamesThatLookLikeSqlAreKeptAsData)
{
    const char* pszHostile = "x'); DROP TABLE points; --";
    // The point name, table name, code, field key and field text all carry quotes and SQL words.
    // Finding the point again below shows that the points table survived them.
    const ODM::DbObjectC oPoint = StorePoint(L"'; DELETE FROM records; --");
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(oPoint, pszHostile, pszHostile);
    oRecord.SetField("a' OR '1'='1", ODM::DbVariantC(ODM::VT_Text, pszHostile, -1));

    ODM::DbPointS oRead;
    ASSERT_TRUE(m_poDb->LoadPoint(m_poDb->FindPoint(L"'; DELETE FROM records; --"), oRead));
    EXPECT_EQ(pszHostile, m_poDb->FindRecord(oPoint, pszHostile).GetTableName());
    EXPECT_EQ(pszHostile, oRecord.GetCode());
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oRecord.GetField("a' OR '1'='1", oValue));
    EXPECT_STREQ(pszHostile, oValue.GetText());
    // Differs from the stored key in its last digit alone and must find nothing, so keys are
    // compared whole.
    EXPECT_FALSE(oRecord.GetField("a' OR '1'='2", oValue));
    EXPECT_EQ("ok", m_poDb->CheckIntegrity());
}

TEST_F(FieldTest, TransientRecordsKeepFieldsInMemoryAndCopyIntoStoredOnes)
{
    // Created without a database, this record has no row in the job; its field reaches the file
    // through CopyFieldsFrom.
    ODM::DbGenericResultC oTransient = ODM::DbGenericResultC::Create(nullptr);
    oTransient.SetField("_A", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(3), 0));
    ODM::DbJobAttachmentC oAttachment = m_poDb->CreateAttachment(L"SxsTemplates");
    // _Old is there to tell replacing from merging: after the copy the key list is _A alone.
    oAttachment.GetRecord()->SetField("_Old", ODM::DbVariantC(ODM::VT_Bool, true, 0));
    oAttachment.GetRecord()->CopyFieldsFrom(oTransient);

    ODM::DbJobAttachmentC oFound = m_poDb->FindAttachment(L"SxsTemplates");
    ASSERT_FALSE(oFound.IsNull());
    EXPECT_EQ(std::vector<std::string>{"_A"}, oFound.GetRecord()->GetFieldKeys());
    EXPECT_EQ(std::vector<StringC>{L"SxsTemplates"}, m_poDb->ListAttachments());
    EXPECT_TRUE(m_poDb->DeleteAttachment(L"SxsTemplates"));
    EXPECT_TRUE(m_poDb->FindAttachment(L"SxsTemplates").IsNull());
    // oFound still refers to the deleted attachment, so using its record must fail with an error.
    EXPECT_EQ(ODM::DBE_NotFound, ErrorCode([&] { oFound.GetRecord()->GetTableName(); }));
}

TEST_F(FieldTest, AStoredDoubleReadAsAnIntegerIsCutTowardsZeroAndHeldToSixtyFourBits)
{
    // Fractions are cut, so -2.9 gives -2 where rounding down would give -3. 9.3e18 lies just
    // above the largest 64-bit integer, about 9.22e18. A plain C++ cast of such a value, or of
    // NaN, is undefined, so the limits and 0 have to be chosen explicitly.
    const struct
    {
        double dValue;
        long long llExpected;
    } aCases[] = {{2.9, 2},
                  {-2.9, -2},
                  {std::nan(""), 0},
                  {1e300, std::numeric_limits<long long>::max()},
                  {-1e300, std::numeric_limits<long long>::min()},
                  {9.3e18, std::numeric_limits<long long>::max()},
                  {std::numeric_limits<double>::infinity(), std::numeric_limits<long long>::max()}};
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(StorePoint(L"P1"), "CVPoints");
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dValue);
        EXPECT_EQ(oCase.llExpected, ODM::DbVariantC(ODM::VT_Double, oCase.dValue, ODM::UK_None).GetLongLong());
        // Repeats the check after storing. SQLite turns a NaN bound as a double into NULL, yet the
        // field must still be found and read as 0.
        oRecord.SetField("_V", ODM::DbVariantC(ODM::VT_Double, oCase.dValue, ODM::UK_None));
        ODM::DbVariantC oRead;
        ASSERT_TRUE(oRecord.GetField("_V", oRead));
        EXPECT_EQ(oCase.llExpected, oRead.GetLongLong());
    }
}

TEST_F(FieldTest, AFieldForARecordDeletedMeanwhileFailsAloneAndTheTransactionKeepsTheRest)
{
    const ODM::DbObjectC oPoint = StorePoint(L"P1");
    ODM::DbGenericResultC oGone = m_poDb->CreateRecord(oPoint, "CVPoints");
    ODM::DbGenericResultC oKept = m_poDb->CreateRecord(oPoint, "CV2ndDTMPoints");
    // A second reference to the same record, so that the late write goes through one on which
    // Delete was not called.
    ODM::DbGenericResultC oStale = oGone;
    oGone.Delete();
    {
        ABL::DbTransactionGuardC oGuard(1, 0);
        oKept.SetField("_Before", ODM::DbVariantC(ODM::VT_Double, 1.0, 1));
        // The failure falls between two good writes on purpose: it must neither undo _Before nor
        // stop _After from being committed.
        EXPECT_EQ(ODM::DBE_NotFound, ErrorCode([&] { oStale.SetField("_X", ODM::DbVariantC(ODM::VT_Double, 2.0, 1)); }));
        oKept.SetField("_After", ODM::DbVariantC(ODM::VT_Double, 3.0, 1));
        oGuard.Commit();
    }
    // RawField searches by key alone, so it would find a field row left without a record.
    EXPECT_EQ(0, RawField(m_poDb->GetJobPath(), "_X").first) << "no field row without its record";
    // The keys come back in sorted order, not in the order of writing.
    EXPECT_EQ((std::vector<std::string>{"_After", "_Before"}), oKept.GetFieldKeys());
}

TEST_F(FieldTest, AccessorsBoundBeforeEitherWritesShareTheRecordTheFirstWriteMakes)
{
    const ODM::DbObjectC oPoint = StorePoint(L"P1");
    PointResultAccessorC oFirst("CVPoints");
    PointResultAccessorC oSecond("CVPoints");
    oFirst.Attach(oPoint.GetHandle());
    // Neither accessor has a record to bind to yet. The second must find the one made by the first
    // write instead of keeping its earlier answer and making another.
    oSecond.Attach(oPoint.GetHandle());
    oFirst.SetField("_A", ODM::DbVariantC(ODM::VT_Double, 1.0, 1));
    oSecond.SetField("_B", ODM::DbVariantC(ODM::VT_Double, 2.0, 1));
    ASSERT_EQ(1u, m_poDb->ListRecords(oPoint).size());
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oSecond.GetField("_A", oValue));
    EXPECT_EQ(1.0, oValue.GetDouble());
    ASSERT_TRUE(oFirst.GetField("_B", oValue));
    EXPECT_EQ(2.0, oValue.GetDouble());
}

TEST_F(FieldTest, AnAttachmentIsFoundOrMadeOnceCopiedIntoMemoryStoredWholeAndDeletedByReference)
{
    ODM::DbJobAttachmentC oMade = m_poDb->FindOrCreateAttachment(L"SxsTemplate00");
    ODM::DbJobAttachmentC oAgain = m_poDb->FindOrCreateAttachment(L"SxsTemplate00");
    EXPECT_EQ(oMade.GetHandle(), oAgain.GetHandle());
    EXPECT_EQ(std::vector<StringC>{L"SxsTemplate00"}, m_poDb->ListAttachments());
    oMade.GetRecord()->SetField("_Stored", ODM::DbVariantC(ODM::VT_Short, 1, 0));

    std::unique_ptr<ODM::DbJobAttachmentC> poCopy = m_poDb->CopyAttachment(oMade);
    ASSERT_NE(nullptr, poCopy);
    EXPECT_TRUE(poCopy->GetRecord()->IsTransient());
    poCopy->GetRecord()->SetField("0049_RecFreeCode", ODM::DbVariantC(ODM::VT_Short, 2, 0));
    EXPECT_EQ(std::vector<std::string>{"_Stored"}, oMade.GetRecord()->GetFieldKeys()) << "the copy is memory only";

    poCopy->GetRecord()->RemoveField("_Stored");
    // Storing replaces the whole field set, so _Stored, removed from the copy, vanishes from the
    // job too.
    m_poDb->StoreAttachmentRecord(oMade, *poCopy->GetRecord());
    EXPECT_EQ(std::vector<std::string>{"0049_RecFreeCode"},
              m_poDb->FindAttachment(L"SxsTemplate00").GetRecord()->GetFieldKeys());

    // Deleting by reference also clears the reference passed in. oAgain is not cleared and still
    // points at the deleted attachment, which the copy below relies on.
    EXPECT_TRUE(m_poDb->DeleteAttachment(oMade));
    EXPECT_TRUE(oMade.IsNull());
    EXPECT_TRUE(m_poDb->ListAttachments().empty());
    EXPECT_EQ(nullptr, m_poDb->CopyAttachment(oAgain)) << "a reference to a deleted attachment copies nothing";
    EXPECT_EQ(nullptr, m_poDb->CopyAttachment(ODM::DbJobAttachmentC()));
}
