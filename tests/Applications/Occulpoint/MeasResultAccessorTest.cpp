/*
 * Checks that the hidden point's measurement fields survive the way into the job and back,
 * whichever program wrote them. A test stores a point, fills its record through an attached
 * accessor or field by field, then mostly reads it through a second accessor built on the record
 * found in the database. The values therefore come from the job and not from the writing object.
 * One test also looks at the raw fields, since their names and kinds are a contract with other
 * programs.
 */
#include "THP_MeasResultAccessor.h"
#include "ThpJobFixture.h"

#include <cwchar>

namespace
{
using THP::ACS::DbTHPMeasurementResultAccessorC;

class MeasResultAccessorTest : public ThpJobFixture
{
protected:
    // Looks the record up anew by point and table name, so a reader built on it does not depend on
    // the writer's state.
    ODM::DbGenericResultC RecordOf(const ODM::DbObjectC& oPoint)
    {
        return m_poDb->FindRecord(oPoint, DbTHPMeasurementResultAccessorC::TABLE_NAME);
    }
};

// A reflector's record is the defaults alone; in the job file every field has the kind and
// unit kind other programs read.
TEST_F(MeasResultAccessorTest, DefaultsReadBackAndKeepTheirKindsInTheJobFile)
{
    const ODM::DbObjectC oPoint = StorePoint(L"R1", 10.0, 20.0, 3.0);
    DbTHPMeasurementResultAccessorC oWriter(m_poDb.get());
    // Attach ties the accessor to the point's record, so it has to come before InitDefaults and
    // the setters.
    oWriter.Attach(oPoint);
    oWriter.InitDefaults();

    DbTHPMeasurementResultAccessorC oReader(m_poDb.get(), RecordOf(oPoint));
    EXPECT_FALSE(oReader.GetHidePointFlag());
    // The default is 2 reflectors, whereas a record that lacks the field reads as 0; the two must
    // not be mixed up.
    EXPECT_EQ(2, oReader.GetNoOfRefl());
    for (double dValue : {oReader.GetRodLength(), oReader.GetDistR1R2(), oReader.GetDistR1R3(),
                          oReader.GetAzimuthR1R2(), oReader.GetMeasToler()})
    {
        EXPECT_EQ(0.0, dValue);
    }
    for (const wchar_t* pszId : {oReader.GetPtIdHdPt(), oReader.GetPtIdAux1(), oReader.GetPtIdAux2(),
                                 oReader.GetPtIdAux3()})
    {
        // The defaults write empty texts. A null pointer would mean that the field is not in the
        // record at all.
        ASSERT_NE(nullptr, pszId) << "empty, not missing";
        EXPECT_STREQ(L"", pszId);
    }

    struct KindS
    {
        const char* pszKey;
        int nKind;
        int nUnit;
    };
    // The rows are compared by position, so they stand in the order in which RawFields returns the
    // fields: by character code, with "_T" before "_b". A new field needs its row at the matching
    // place.
    const KindS aKinds[] = {{"_THPAzimuthR1R2", 8, 9}, {"_THPDistR1R2", 8, 1}, {"_THPDistR1R3", 8, 1},
                            {"_THPMeasToler", 8, 0},   {"_THPNoOfRefl", 4, 0},  {"_THPPtIdAux1", 9, 0},
                            {"_THPPtIdAux2", 9, 0},    {"_THPPtIdAux3", 9, 0},  {"_THPPtIdHdPt", 9, 0},
                            {"_THPRodLength", 8, 1},   {"_bHidePointFlag", 11, 0}};
    const std::vector<RawFieldS> vFields = RawFields(oPoint.GetId(), "TPSTHPMeasResult");
    // An assertion that ends the test, because the loop below uses the index of vFields for aKinds
    // and would run past its end if there were more fields.
    ASSERT_EQ(std::size(aKinds), vFields.size());
    for (size_t n = 0; n < vFields.size(); ++n)
    {
        SCOPED_TRACE(vFields[n].strKey);
        EXPECT_EQ(aKinds[n].pszKey, vFields[n].strKey);
        EXPECT_EQ(aKinds[n].nKind, vFields[n].nKind);
        EXPECT_EQ(aKinds[n].nUnit, vFields[n].nUnit);
    }
}

// A hidden point's record as the result store writes it, read back field by field.
TEST_F(MeasResultAccessorTest, AHiddenPointsFieldsRoundTrip)
{
    const ODM::DbObjectC oPoint = StorePoint(L"H1", 10.0, 20.0, 3.0);
    DbTHPMeasurementResultAccessorC oWriter(m_poDb.get());
    oWriter.Attach(oPoint);
    // The values differ from the defaults, and no two lengths or ids are alike, so a setter that
    // wrote to a neighbour's field would show up below.
    oWriter.SetHidePointFlag(true);
    oWriter.SetNoOfRefl(3);
    oWriter.SetRodLength(2.0);
    oWriter.SetDistR1R2(1.0);
    oWriter.SetDistR1R3(0.5);
    oWriter.SetAzimuthR1R2(1.25);
    oWriter.SetMeasToler(0.02);
    oWriter.SetPtIdHdPt(L"H1");
    oWriter.SetPtIdAux1(L"A1");
    oWriter.SetPtIdAux2(L"A2");
    oWriter.SetPtIdAux3(L"A3");

    DbTHPMeasurementResultAccessorC oReader(m_poDb.get(), RecordOf(oPoint));
    EXPECT_TRUE(oReader.GetHidePointFlag());
    EXPECT_EQ(3, oReader.GetNoOfRefl());
    EXPECT_EQ(2.0, oReader.GetRodLength());
    EXPECT_EQ(1.0, oReader.GetDistR1R2());
    EXPECT_EQ(0.5, oReader.GetDistR1R3());
    EXPECT_EQ(1.25, oReader.GetAzimuthR1R2());
    // Compared exactly although 0.02 has no exact binary form: the same double has to come back,
    // with no conversion or rounding on the way.
    EXPECT_EQ(0.02, oReader.GetMeasToler());
    EXPECT_STREQ(L"H1", oReader.GetPtIdHdPt());
    EXPECT_STREQ(L"A1", oReader.GetPtIdAux1());
    EXPECT_STREQ(L"A2", oReader.GetPtIdAux2());
    EXPECT_STREQ(L"A3", oReader.GetPtIdAux3());
}

// Records another program wrote: some or all fields missing, numbers in other kinds and
// unit kinds than ours.
TEST_F(MeasResultAccessorTest, RecordsWrittenElsewhereReadWithoutFault)
{
    const ODM::DbObjectC oEmpty = StorePoint(L"E", 0.0, 0.0, 0.0);
    // The record exists but has no fields. Numbers then read as 0, the flag as false and ids as a
    // null pointer, so callers have to check an id before using it.
    m_poDb->CreateRecord(oEmpty, "TPSTHPMeasResult");
    DbTHPMeasurementResultAccessorC oNothing(m_poDb.get(), RecordOf(oEmpty));
    EXPECT_FALSE(oNothing.GetHidePointFlag());
    EXPECT_EQ(0, oNothing.GetNoOfRefl());
    EXPECT_EQ(0.0, oNothing.GetRodLength());
    EXPECT_EQ(0.0, oNothing.GetAzimuthR1R2());
    EXPECT_EQ(nullptr, oNothing.GetPtIdHdPt());
    EXPECT_EQ(nullptr, oNothing.GetPtIdAux3());

    const ODM::DbObjectC oOther = StorePoint(L"O", 0.0, 0.0, 0.0);
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(oOther, "TPSTHPMeasResult");
    // A flag stored as the short number 1 reads as true, and a long reads as the reflector count.
    oRecord.SetField("_bHidePointFlag", ODM::DbVariantC(ODM::VT_Short, 1, 0));
    oRecord.SetField("_THPNoOfRefl", ODM::DbVariantC(ODM::VT_Long, 3L, 0));
    // The unit kinds here differ from the ones our own record carries, yet the numbers come back
    // unscaled: 2.5 stays 2.5 and 0.01 stays 0.01.
    oRecord.SetField("_THPRodLength", ODM::DbVariantC(ODM::VT_Double, 2.5, ODM::UK_None));
    oRecord.SetField("_THPMeasToler", ODM::DbVariantC(ODM::VT_Double, 0.01, ODM::UK_Length));
    // The umlaut shows that text outside ASCII survives.
    oRecord.SetField("_THPPtIdAux1", ODM::DbVariantC(ODM::VT_WText, L"Ü1", -1));
    DbTHPMeasurementResultAccessorC oReader(m_poDb.get(), RecordOf(oOther));
    EXPECT_TRUE(oReader.GetHidePointFlag());
    EXPECT_EQ(3, oReader.GetNoOfRefl());
    EXPECT_EQ(2.5, oReader.GetRodLength());
    EXPECT_EQ(0.01, oReader.GetMeasToler());
    EXPECT_STREQ(L"Ü1", oReader.GetPtIdAux1());
    EXPECT_EQ(nullptr, oReader.GetPtIdAux2());
}

// Each id getter has its own holder: one getter's text stays while another getter reads.
TEST_F(MeasResultAccessorTest, EachIdGetterKeepsItsOwnBuffer)
{
    const ODM::DbObjectC oPoint = StorePoint(L"H1", 0.0, 0.0, 0.0);
    DbTHPMeasurementResultAccessorC oAccessor(m_poDb.get());
    oAccessor.Attach(oPoint);
    oAccessor.SetPtIdAux1(L"First");
    oAccessor.SetPtIdAux2(L"Other");
    // Both pointers are fetched before either is compared. With one shared buffer the second call
    // would replace the text behind pszFirst, and it would read "Other".
    const wchar_t* pszFirst = oAccessor.GetPtIdAux1();
    const wchar_t* pszOther = oAccessor.GetPtIdAux2();
    EXPECT_STREQ(L"First", pszFirst);
    EXPECT_STREQ(L"Other", pszOther);
}
} // namespace
