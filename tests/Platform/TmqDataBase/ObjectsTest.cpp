/*
 * Writes points, records, applications and features into the fixture's job and reads them back.
 * The calls that load one object at a time are tested first and then serve as the reference: the
 * later tests require the bulk, streamed and shared reads to give the same objects, in the same
 * order, with the same values. Changes through a second database object, rolled-back transactions
 * and deleted objects check that ids aren't reused and that shared results don't go stale.
 */
#include "JobFixture.h"
#include "ODM/DbTransactionC.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>

using ObjectsTest = JobFixture;

TEST_F(ObjectsTest, PointsKeepEveryValueAndAnUndefinedHeight)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"Stn 12";
    // Coordinates are compared below with EXPECT_EQ and no tolerance, so a store that rounds them,
    // for example through text with few digits, fails.
    oPoint.m_dEast = 750123.4567;
    oPoint.m_dNorth = 250987.6543;
    oPoint.m_ulFlags = 0x0c;
    oPoint.m_nPointClass = 3;
    oPoint.m_nDimension = 2;
    oPoint.m_nCoordSystemKind = 1;
    oPoint.m_nDatumKind = 2;
    oPoint.m_nHeightKind = 1;
    // The fraction .25 is exact in binary and shows that times are kept below the second.
    oPoint.m_dCreated = 1700000000.25;
    oPoint.m_strCode = L"KERB";
    oPoint.m_strAnnotation = L"behind the fence";
    // The height is never assigned, so the point is stored with the default, which must come back
    // as undefined and not as 0.
    const ODM::DbObjectC oRef = m_poDb->StorePoint(oPoint);
    EXPECT_FALSE(oRef.IsNull());

    ODM::DbPointS oRead;
    ASSERT_TRUE(m_poDb->LoadPoint(oRef, oRead));
    // The given point had no id of its own; loading fills m_ulUniqueId with the id the store
    // handed out.
    EXPECT_EQ(oRef.GetId(), oRead.m_ulUniqueId);
    EXPECT_EQ(oPoint.m_strId, oRead.m_strId);
    EXPECT_EQ(oPoint.m_dEast, oRead.m_dEast);
    EXPECT_EQ(oPoint.m_dNorth, oRead.m_dNorth);
    EXPECT_TRUE(ODM::IsUndefined(oRead.m_dHeight));
    EXPECT_EQ(0x0cul, oRead.m_ulFlags);
    EXPECT_EQ(3, oRead.m_nPointClass);
    EXPECT_EQ(2, oRead.m_nDimension);
    EXPECT_EQ(1, oRead.m_nCoordSystemKind);
    EXPECT_EQ(2, oRead.m_nDatumKind);
    EXPECT_EQ(1, oRead.m_nHeightKind);
    EXPECT_EQ(1700000000.25, oRead.m_dCreated);
    EXPECT_EQ(oPoint.m_strCode, oRead.m_strCode);
    EXPECT_EQ(oPoint.m_strAnnotation, oRead.m_strAnnotation);

    // Zero is a real height. A store that used 0 for "no height" would pass every check above and
    // fail this one.
    oRead.m_dHeight = 0.0;
    m_poDb->UpdatePoint(oRef, oRead);
    ASSERT_TRUE(m_poDb->LoadPoint(oRef, oRead));
    EXPECT_EQ(0.0, oRead.m_dHeight) << "a height of 0 is a height";
}

TEST_F(ObjectsTest, UniqueIdsAreNeverReusedAndDeletingAPointDeletesItsRecords)
{
    const ODM::DbObjectC oFirst = StorePoint(L"P1");
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(oFirst, "CVPoints");
    // The child belongs to the record and not directly to the point, so deleting the point has to
    // work down two levels.
    ODM::DbGenericResultC oChild = m_poDb->CreateRecord(oRecord.GetHandle(), "CVHeader");
    oChild.SetField("_A", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(1), 0));
    m_poDb->DeletePoint(oFirst);
    EXPECT_TRUE(m_poDb->GetRecord(oRecord.GetId()).IsNull());
    EXPECT_TRUE(m_poDb->GetRecord(oChild.GetId()).IsNull());
    // The deleted point was the newest. Ids taken as the highest present plus one would hand its
    // id out again, and old references would then lead to the wrong point.
    EXPECT_GT(StorePoint(L"P2").GetId(), oFirst.GetId());
    ODM::DbPointS oPoint;
    // A reference to a deleted point makes LoadPoint return false, while deleting it or adding a
    // record to it throws DBE_NotFound.
    EXPECT_FALSE(m_poDb->LoadPoint(oFirst, oPoint));
    EXPECT_EQ(ODM::DBE_NotFound, ErrorCode([&] { m_poDb->DeletePoint(oFirst); }));
    EXPECT_EQ(ODM::DBE_NotFound, ErrorCode([&] { m_poDb->CreateRecord(oFirst, "T"); }));
}

TEST_F(ObjectsTest, PointQueriesFilterAndSort)
{
    ODM::DbPointS oPoint;
    // The expected lists below are positions in this table. "A1" occurs twice, at 0 and 3, to test
    // duplicates, and position 4 is stored with the removed flag.
    const struct
    {
        const wchar_t* pszId;
        double dEast;
        double dCreated;
        short nClass;
        unsigned long ulFlags;
    } aPoints[] = {{L"A1", 0.0, 100.0, 1, 0}, {L"A2", 50.0, 200.0, 2, 0}, {L"B1", 10.0, 300.0, 1, 0},
                   {L"A1", 90.0, 400.0, 1, 0}, {L"A3", 11.0, 500.0, 1, ODM::PF_Removed}};
    std::vector<ODM::DbObjectC> vecRefs;
    for (const auto& o : aPoints)
    {
        // One point object is reused for all rows, so any field not set here, such as north, is
        // the same in all five points.
        oPoint.m_strId = o.pszId;
        oPoint.m_dEast = o.dEast;
        oPoint.m_dCreated = o.dCreated;
        oPoint.m_nPointClass = o.nClass;
        oPoint.m_ulFlags = o.ulFlags;
        vecRefs.push_back(m_poDb->StorePoint(oPoint));
    }
    // Runs one filter and turns the references found back into positions in aPoints, keeping their
    // order. A reference that was never stored would show up as 5, one past the last position.
    auto Query = [&](auto fnSetUp) {
        ODM::DbPointFilterS oFilter;
        fnSetUp(oFilter);
        std::vector<size_t> vecIndices;
        for (const ODM::DbObjectC& oRef : m_poDb->FindPoints(oFilter))
        {
            vecIndices.push_back(std::find(vecRefs.begin(), vecRefs.end(), oRef) - vecRefs.begin());
        }
        return vecIndices;
    };
    using V = std::vector<size_t>;
    // An empty filter leaves out the removed point and keeps the order of storing.
    EXPECT_EQ((V{0, 1, 2, 3}), Query([](ODM::DbPointFilterS&) {}));
    EXPECT_EQ((V{0, 1, 3}), Query([](ODM::DbPointFilterS& o) { o.m_strId = L"A*"; }));
    EXPECT_EQ((V{0, 1, 3, 4}), Query([](ODM::DbPointFilterS& o) { o.m_strId = L"A*"; o.m_bIncludeRemoved = true; }));
    // Both points named "A1" match; the one created at 400 comes before the one created at 100.
    EXPECT_EQ((V{3, 0}), Query([](ODM::DbPointFilterS& o) { o.m_strId = L"A1"; o.m_eSort = o.SORT_NewestFirst; }));
    EXPECT_EQ((V{1}), Query([](ODM::DbPointFilterS& o) { o.m_nPointClass = 2; }));
    // The range 150 to 350 takes in the creation times 200 and 300 and leaves out 100 and 400.
    EXPECT_EQ((V{1, 2}), Query([](ODM::DbPointFilterS& o) { o.m_dFrom = 150.0; o.m_dTo = 350.0; }));
    // With north equal for all, east decides: from 8, position 2 at 10 is 2 away and position 0 at
    // 0 is 8 away. Position 4 at 11 would come second, but it is removed and mustn't use up one of
    // the two places.
    EXPECT_EQ((V{2, 0}), Query([](ODM::DbPointFilterS& o) {
                  o.m_eSort = o.SORT_Nearest;
                  o.m_dEast = 8.0;
                  o.m_dNorth = 200.0;
                  o.m_ulMaxCount = 2;
              }));
    // Of two points with the same name, the single lookup gives the later one.
    EXPECT_EQ(vecRefs[3], m_poDb->FindPoint(L"A1"));
    EXPECT_TRUE(m_poDb->FindPoint(L"A3").IsNull()) << "a removed point is not found";
    // A name without "*" must match completely, so "A" finds none of the A points.
    EXPECT_TRUE(m_poDb->FindPoint(L"A").IsNull());
    EXPECT_EQ(vecRefs[2], m_poDb->FindPointByUniqueId(vecRefs[2].GetId()));
    // Setting the flag hides a point from lookups by name just as storing it with the flag does.
    m_poDb->SetPointFlags(vecRefs[2], ODM::PF_Removed);
    EXPECT_TRUE(m_poDb->FindPoint(L"B1").IsNull());
}

TEST_F(ObjectsTest, RecordsOfAnOwnerAreListedInCodeOrderFromAStartCode)
{
    ODM::DbApplicationC oApplication(L"ApplCorvane", 1, ODM::DbApplicationC::AT_Corvane);
    const ODM::DbObjectC oOwner = m_poDb->CreateApplication(oApplication);
    // Stored out of order. "Cro" sorts before "Stl" and "XSl" after it, so the codes show on which
    // side of the start code a record falls.
    const char* aCodes[] = {"Stl1700000300.000000", "Cro1700000100.000000", "Stl1700000100.000000", "XSl1.0"};
    for (const char* pszCode : aCodes)
    {
        m_poDb->CreateRecord(oOwner, "RoadTask", pszCode, 5.0);
    }
    std::vector<std::string> vecCodes;
    // The second argument is where the list starts, not a prefix: "XSl1.0" is listed too, because
    // it sorts after "Stl". A caller that wants the Stl codes alone must stop by itself.
    for (const ODM::DbGenericResultC& oRecord : m_poDb->ListRecords(oOwner, "Stl"))
    {
        vecCodes.push_back(oRecord.GetCode());
        EXPECT_EQ(5.0, oRecord.GetTimeStamp());
        EXPECT_EQ("RoadTask", oRecord.GetTableName());
        EXPECT_EQ(oOwner, oRecord.GetOwner());
    }
    EXPECT_EQ((std::vector<std::string>{"Stl1700000100.000000", "Stl1700000300.000000", "XSl1.0"}), vecCodes);
    EXPECT_EQ(4u, m_poDb->ListRecords(oOwner).size());

    ODM::DbGenericResultC oFirst = m_poDb->ListRecords(oOwner, "Stl").front();
    // The listed record is bound to the job, so its setters write through. With the code moved
    // from ...100 to ...900 it falls behind ...300, from place 0 to place 1 of the next list.
    oFirst.SetCode("Stl1700000900.000000");
    oFirst.SetTimeStamp(9.0);
    EXPECT_EQ("Stl1700000900.000000", m_poDb->ListRecords(oOwner, "Stl")[1].GetCode());
    // Fetched again by id, so the value comes from the job and not from the object that was
    // changed.
    EXPECT_EQ(9.0, m_poDb->GetRecord(oFirst.GetId()).GetTimeStamp());
    oFirst.Delete();
    EXPECT_EQ(3u, m_poDb->ListRecords(oOwner).size());
}

TEST_F(ObjectsTest, ApplicationObjectsAreFoundByTypeAndKeepTheirTimes)
{
    ODM::DbApplicationC oApplication(L"ApplCorvane", 1, ODM::DbApplicationC::AT_Corvane);
    oApplication.SetCreationTime(1000.0);
    const ODM::DbObjectC oRef = m_poDb->CreateApplication(oApplication);
    // A second application of another type, so that a search ignoring the type would return 2.
    m_poDb->CreateApplication(ODM::DbApplicationC(L"Other", 2, ODM::DbApplicationC::AT_Stakeout));
    ASSERT_EQ(1u, m_poDb->FindApplications(ODM::DbApplicationC::AT_Corvane).size());
    EXPECT_EQ(oRef, m_poDb->FindApplications(ODM::DbApplicationC::AT_Corvane).front());
    // Moves the modification time alone; the creation time of 1000 must still be there below.
    m_poDb->SetApplicationModified(oRef, 2000.0);
    ODM::DbApplicationC oRead;
    ASSERT_TRUE(m_poDb->LoadApplication(oRef, oRead));
    EXPECT_EQ(StringC(L"ApplCorvane"), oRead.GetName());
    EXPECT_EQ(1, oRead.GetVersion());
    // Checks the number behind AT_Corvane as it is stored. Renumbering the constant would cut
    // existing jobs off from their applications, and it fails here.
    EXPECT_EQ(10040, oRead.GetType());
    EXPECT_EQ(1000.0, oRead.GetCreationTime());
    EXPECT_EQ(2000.0, oRead.GetModificationTime());
}

TEST_F(ObjectsTest, FeaturesKeepTheirGeometryAndTheirRecord)
{
    ODM::DbFeatureC oFeature;
    oFeature.SetName(L"Ref 1");
    oFeature.SetType(4);
    oFeature.SetDate(1234.5);
    // The first vertex has no height and the others do, so undefined heights have to be kept
    // vertex by vertex.
    oFeature.SetGeometry(ODM::DbFeatureC::GK_Line,
                         {{1.0, 2.0, ODM::DB_UNDEFINED_DOUBLE}, {3.0, 4.0, 5.0}, {6.0, 7.0, 8.0}});
    // The feature isn't in the job yet; fields set on its record now must be written along with it
    // by InsertFeature.
    oFeature.GetRecord()->SetField("_Offset", ODM::DbVariantC(ODM::VT_Double, 0.5, ODM::UK_Length));
    const ODM::DbObjectC oRef = m_poDb->InsertFeature(oFeature);
    // Inserting the same object again makes a second feature of the same name and type, which the
    // searches and the deletion below rely on.
    m_poDb->InsertFeature(oFeature);

    ODM::DbFeatureC oRead;
    ASSERT_TRUE(m_poDb->LoadFeature(oRef, oRead));
    EXPECT_EQ(StringC(L"Ref 1"), oRead.GetName());
    EXPECT_EQ(4, oRead.GetType());
    EXPECT_EQ(1234.5, oRead.GetDate());
    EXPECT_EQ(ODM::DbFeatureC::GK_Line, oRead.GetGeometryKind());
    ASSERT_EQ(3u, oRead.GetGeometry().size());
    EXPECT_TRUE(ODM::IsUndefined(oRead.GetGeometry()[0].m_dHeight));
    EXPECT_EQ(7.0, oRead.GetGeometry()[2].m_dNorth);
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oRead.GetRecord()->GetField("_Offset", oValue));
    EXPECT_EQ(0.5, oValue.GetDouble());

    EXPECT_EQ(2u, m_poDb->FindFeatures(4).size());
    EXPECT_TRUE(m_poDb->FindFeatures(5).empty());
    // Of two equal features the first one inserted is found, whereas FindPoint gives the latest
    // point of a name.
    EXPECT_EQ(oRef, m_poDb->FindFeature(L"Ref 1", 4));
    // Goes from three vertices to one. An update that only overwrote or added vertices would leave
    // two old ones behind, and the size check would show 3.
    oRead.SetGeometry(ODM::DbFeatureC::GK_Area, {{0, 0, 0}});
    m_poDb->UpdateFeature(oRef, oRead);
    ASSERT_TRUE(m_poDb->LoadFeature(oRef, oRead));
    EXPECT_EQ(1u, oRead.GetGeometry().size());
    // Taken before the deletion, since the feature can't be loaded afterwards to ask for it.
    const unsigned long ulRecord = oRead.GetRecord()->GetId();
    m_poDb->DeleteFeature(oRef);
    EXPECT_TRUE(m_poDb->GetRecord(ulRecord).IsNull());
    // The twin inserted above must survive, so the deletion goes by id and not by name.
    EXPECT_EQ(1u, m_poDb->FindFeatures().size());
}

namespace
{
// A record's fields as ListRecords and GetField read them one by one.
std::map<std::string, ODM::DbVariantC> FieldsOneByOne(const ODM::DbGenericResultC& oRecord)
{
    // Collects a record's fields by key, so two records can be compared whatever order they list
    // their keys in.
    std::map<std::string, ODM::DbVariantC> mapFields;
    for (const std::string& strKey : oRecord.GetFieldKeys())
    {
        // The index operator creates the entry and GetField fills it in place. A key that is
        // listed but can't be read fails here under its own name.
        EXPECT_TRUE(oRecord.GetField(strKey.c_str(), mapFields[strKey])) << strKey;
    }
    return mapFields;
}
} // namespace

// Read whole, an owner's records of a table are those ListRecords lists, in its order,
// each with the values GetField gives: every kind, units, NaN, empty texts and records
// without fields; other tables and other owners stay out.
TEST_F(ObjectsTest, RecordsReadWholeEqualThoseReadFieldByField)
{
    ODM::DbApplicationC oApplication(L"ApplCorvane", 1, ODM::DbApplicationC::AT_Corvane);
    const ODM::DbObjectC oOwner = m_poDb->CreateApplication(oApplication);
    // A second owner of the same kind, whose records in the same table mustn't turn up among the
    // first owner's.
    const ODM::DbObjectC oOther = m_poDb->CreateApplication(oApplication);
    ODM::DbVariantC oWide;
    oWide.SetWText(L"Straße Ω");
    const ODM::DbVariantC aValues[] = {
        ODM::DbVariantC(ODM::VT_Double, 12.5, ODM::UK_Length),
        ODM::DbVariantC(ODM::VT_Double, std::numeric_limits<double>::quiet_NaN(), ODM::UK_Angle),
        ODM::DbVariantC(ODM::VT_Double, -0.0, ODM::UK_None),
        ODM::DbVariantC(ODM::VT_Short, static_cast<short>(-7), 0),
        ODM::DbVariantC(ODM::VT_UShort, static_cast<unsigned short>(65535), 0),
        ODM::DbVariantC(ODM::VT_Long, 123456L, 0),
        ODM::DbVariantC(ODM::VT_UniqueId, 4000000000UL, 0),
        ODM::DbVariantC(ODM::VT_Bool, 1, 0),
        ODM::DbVariantC(ODM::VT_Text, "narrow", -1),
        ODM::DbVariantC(ODM::VT_Text, "", -1),
        oWide,
        ODM::DbVariantC(),
    };
    // Stored out of order, with "b" twice to test how equal codes are ordered and an empty code,
    // which sorts first.
    const char* aCodes[] = {"b", "a", "", "b", "c"};
    for (size_t n = 0; n < std::size(aCodes); ++n)
    {
        ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(oOwner, "HzElement", aCodes[n], 3.0 + n);
        // The third record, with n = 2, gets no fields at all; it must still be read and not
        // vanish for want of field rows.
        for (size_t k = 0; n != 2 && k < std::size(aValues); ++k)
        {
            // With 12 values and a step of 7, which shares no factor with 12, each record gets 12
            // different keys, stored out of order. The shift by n gives a key another value in
            // each record: for n = 1 and k = 1, key "k8" gets value 2, the -0.0.
            oRecord.SetField(("k" + std::to_string((k * 7 + n) % std::size(aValues))).c_str(), aValues[(k + n) % std::size(aValues)]);
        }
        // The same code under another table and, in the next line, under another owner. Either
        // would raise the count if a condition of the query were dropped.
        m_poDb->CreateRecord(oOwner, "VtElement", aCodes[n]).SetField("k0", aValues[0]);
        m_poDb->CreateRecord(oOther, "HzElement", aCodes[n]).SetField("k0", aValues[3]);
    }
    // With three arguments the table comes second and the start code last; a null start code lists
    // from the beginning.
    const std::vector<ODM::DbGenericResultC> vecListed = m_poDb->ListRecords(oOwner, "HzElement", nullptr);
    const std::vector<ODM::DbGenericResultC> vecRead = m_poDb->ReadRecords(oOwner, "HzElement");
    // Stops the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(vecListed.size(), vecRead.size());
    for (size_t n = 0; n < vecRead.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_TRUE(vecRead[n].IsTransient());
        EXPECT_EQ(vecListed[n].GetCode(), vecRead[n].GetCode());
        EXPECT_EQ(vecListed[n].GetTimeStamp(), vecRead[n].GetTimeStamp());
        EXPECT_EQ("HzElement", vecRead[n].GetTableName());
        const std::map<std::string, ODM::DbVariantC> mapListed = FieldsOneByOne(vecListed[n]);
        const std::map<std::string, ODM::DbVariantC> mapRead = FieldsOneByOne(vecRead[n]);
        // Equal sizes, together with finding each listed key below, prove that the two sets of
        // keys are the same.
        ASSERT_EQ(mapListed.size(), mapRead.size());
        for (const auto& [strKey, oValue] : mapListed)
        {
            SCOPED_TRACE(strKey);
            const ODM::DbVariantC& oRead = mapRead.at(strKey);
            EXPECT_EQ(oValue.GetKind(), oRead.GetKind());
            EXPECT_EQ(oValue.GetUnit(), oRead.GetUnit());
            // NaN isn't equal to itself, so a value comparison would fail on a correct read. Kind
            // and unit have been compared by now; only the NaN itself is left to check.
            if (oValue.GetKind() == ODM::VT_Double && std::isnan(oValue.GetDouble()))
            {
                EXPECT_TRUE(std::isnan(oRead.GetDouble()));
                continue;
            }
            EXPECT_TRUE(oValue == oRead);
        }
    }
    // A table this owner has no records in gives an empty list and no error.
    EXPECT_TRUE(m_poDb->ReadRecords(oOwner, "StaEquation").empty());
}

// Read in bulk, each object of a kind gives the record of a table that ReadRecords gives it
// first, with every field; objects of another kind and other tables are left out.
TEST_F(ObjectsTest, RecordsReadByOwnerAreEachOwnersFirstOfTheTable)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = StringC(L"P1");
    const ODM::DbObjectC oFirst = m_poDb->StorePoint(oPoint);
    const ODM::DbObjectC oSecond = m_poDb->StorePoint(oPoint);
    // Gets a record in another table only, and so must not appear in the result at all.
    const ODM::DbObjectC oWithout = m_poDb->StorePoint(oPoint);
    // A later record with a smaller code comes first, as ReadRecords orders them.
    const struct
    {
        ODM::DbObjectC oOwner;
        const char* pszCode;
        double dValue;
    } aRecords[] = {{oFirst, "b", 1.0}, {oFirst, "a", 2.0}, {oFirst, "a", 3.0}, {oSecond, "", 4.0}};
    for (const auto& oRecord : aRecords)
    {
        m_poDb->CreateRecord(oRecord.oOwner, "Result", oRecord.pszCode, 7.0)
            .SetField("v", ODM::DbVariantC(ODM::VT_Double, oRecord.dValue, ODM::UK_Length));
    }
    m_poDb->CreateRecord(oWithout, "Other", "").SetField("v", ODM::DbVariantC(ODM::VT_Double, 5.0, 0));
    const ODM::DbObjectC oApplication =
        m_poDb->CreateApplication(ODM::DbApplicationC(L"Appl", 1, ODM::DbApplicationC::AT_Corvane));
    // A record of the right table under an application. It would add a third owner if the owner's
    // kind were not checked.
    m_poDb->CreateRecord(oApplication, "Result", "").SetField("v", ODM::DbVariantC(ODM::VT_Double, 6.0, 0));
    // Sorts after the empty code of the second point's other record, so it must not be chosen
    // although it is newer.
    m_poDb->CreateRecord(oSecond, "Result", "z").SetField("w", ODM::DbVariantC(ODM::VT_WText, L"Straße", -1));

    // The result is keyed by the owner's id, with one record for each owner that has any in the
    // table.
    const std::unordered_map<unsigned long, ODM::DbGenericResultC> mapRead =
        m_poDb->ReadRecordsByOwner(ODM::OK_Point, "Result");
    ASSERT_EQ(2u, mapRead.size());
    for (const ODM::DbObjectC& oOwner : {oFirst, oSecond})
    {
        const ODM::DbGenericResultC& oRead = mapRead.at(oOwner.GetId());
        // The expected record comes from reading the same owner alone, which ties the bulk read to
        // the order ReadRecords keeps.
        const ODM::DbGenericResultC oExpected = m_poDb->ReadRecords(oOwner, "Result").front();
        EXPECT_TRUE(oRead.IsTransient());
        EXPECT_EQ(oExpected.GetCode(), oRead.GetCode());
        EXPECT_EQ(7.0, oRead.GetTimeStamp());
        EXPECT_EQ("Result", oRead.GetTableName());
        EXPECT_TRUE(oExpected == oRead);
    }
    ODM::DbVariantC oValue;
    ASSERT_TRUE(mapRead.at(oFirst.GetId()).GetField("v", oValue));
    // Fixes the choice by a plain number too, in case both reads were wrong in the same way.
    EXPECT_EQ(2.0, oValue.GetDouble());
    EXPECT_EQ(0u, mapRead.count(oWithout.GetId()));
}

// Read for every owner of a kind at once, the records of a table come owner by owner, each
// owner's as ListRecords lists them, with their owners and their ids in the job: a reader of
// many owners' records pairs them with their ids without a statement for each owner. Their
// fields streamed come in the same order with the same values, a record without fields once.
TEST_F(ObjectsTest, RecordsOfAnOwnerKindComeWithTheirOwnersAndIds)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = StringC(L"P1");
    const ODM::DbObjectC oFirst = m_poDb->StorePoint(oPoint);
    const ODM::DbObjectC oSecond = m_poDb->StorePoint(oPoint);
    // Made out of the order they are read in: by owner, code, then id.
    const struct
    {
        ODM::DbObjectC oOwner;
        const char* pszCode;
        double dValue;
    } aRecords[] = {{oSecond, "a", 1.0}, {oFirst, "b", 2.0}, {oFirst, "a", 3.0}, {oSecond, "a", 4.0}};
    for (const auto& oRecord : aRecords)
    {
        m_poDb->CreateRecord(oRecord.oOwner, "Result", oRecord.pszCode, 7.0)
            .SetField("v", ODM::DbVariantC(ODM::VT_Double, oRecord.dValue, ODM::UK_Length));
    }
    m_poDb->CreateRecord(oFirst, "Other", "").SetField("v", ODM::DbVariantC(ODM::VT_Double, 5.0, 0));
    // Has no fields, and its code puts it behind the second point's other records, so it is the
    // last of the five.
    m_poDb->CreateRecord(oSecond, "Result", "b", 7.0);
    // Adds a wide text and a point reference to an existing record, so one record in the stream
    // has several fields of different kinds.
    ODM::DbGenericResultC oTexts = m_poDb->FindRecord(oFirst, "Result");
    oTexts.SetField("w", ODM::DbVariantC(ODM::VT_WText, L"Straße", -1));
    oTexts.SetField("n", ODM::DbVariantC(ODM::VT_PointRef, 12UL, 0));

    std::vector<unsigned long> vecOwners;
    // Starts with a stray entry on purpose: the call has to replace what the vector holds, as
    // anything left over would shift all the ids by one.
    std::vector<unsigned long> vecIds{99};
    const std::vector<ODM::DbGenericResultC> vecRead =
        m_poDb->ReadRecordsOfOwnerKind(ODM::OK_Point, "Result", vecOwners, &vecIds);
    std::vector<unsigned long> vecExpectedOwners;
    std::vector<unsigned long> vecExpectedIds;
    // The first point was stored first and has the smaller id, so going through the owners in this
    // order gives the order by owner id.
    for (const ODM::DbObjectC& oOwner : {oFirst, oSecond})
    {
        for (const ODM::DbGenericResultC& oListed : m_poDb->ListRecords(oOwner, "Result", nullptr))
        {
            vecExpectedOwners.push_back(oOwner.GetId());
            vecExpectedIds.push_back(oListed.GetId());
        }
    }
    EXPECT_EQ(vecExpectedOwners, vecOwners);
    EXPECT_EQ(vecExpectedIds, vecIds);
    ASSERT_EQ(5u, vecRead.size());
    ODM::DbVariantC oValue;
    const double adValues[] = {3.0, 2.0, 1.0, 4.0};
    for (size_t n = 0; n < 4; ++n)
    {
        ASSERT_TRUE(vecRead[n].GetField("v", oValue));
        EXPECT_EQ(adValues[n], oValue.GetDouble());
    }
    // Index 4 is the record without fields; it has its place in the list, so the owners and ids
    // stay in step with the records.
    EXPECT_TRUE(vecRead[4].GetFieldKeys().empty());

    std::vector<unsigned long> vecStreamedOwners;
    std::vector<unsigned long> vecStreamedIds;
    std::vector<std::map<std::string, ODM::DbVariantC>> vecFields;
    m_poDb->ReadRecordFields(ODM::OK_Point, "Result", [&](const ODM::DbDatabaseC::FieldRowS& oField) {
        // The stream hands over one field at a time, so a new record id marks the start of the
        // next record. If a record's rows were scattered, its id would be entered twice and the
        // comparison of ids below would fail.
        if (vecStreamedIds.empty() || vecStreamedIds.back() != oField.ulRecordId)
        {
            vecStreamedOwners.push_back(oField.ulOwnerId);
            vecStreamedIds.push_back(oField.ulRecordId);
            vecFields.emplace_back();
        }
        if (!oField.strKey.empty())
        {
            // emplace reports false for a key already there, so a field streamed twice is caught
            // and not silently merged.
            EXPECT_TRUE(vecFields.back().emplace(std::string(oField.strKey), oField.oValue).second);
        }
        else
        {
            // An empty key stands for a record without fields. It keeps the record in the stream
            // and carries no value.
            EXPECT_FALSE(oField.oValue.HasValue());
        }
    });
    EXPECT_EQ(vecOwners, vecStreamedOwners);
    EXPECT_EQ(vecIds, vecStreamedIds);
    ASSERT_EQ(vecRead.size(), vecFields.size());
    for (size_t n = 0; n < vecRead.size(); ++n)
    {
        SCOPED_TRACE(n);
        // The counts are compared first; finding each streamed key in the record then proves that
        // neither side has a field more.
        EXPECT_EQ(vecRead[n].GetFieldKeys().size(), vecFields[n].size());
        for (const auto& [strKey, oStreamed] : vecFields[n])
        {
            ASSERT_TRUE(vecRead[n].GetField(strKey.c_str(), oValue));
            EXPECT_TRUE(oValue == oStreamed);
        }
    }
    // Looked up by id, so it doesn't matter which of the first point's records FindRecord chose.
    // Its three fields are the original "v" and the added "w" and "n".
    const auto itTexts = std::find(vecIds.begin(), vecIds.end(), oTexts.GetId());
    ASSERT_NE(vecIds.end(), itTexts);
    EXPECT_EQ(3u, vecFields[static_cast<size_t>(itTexts - vecIds.begin())].size());
}

// Loaded in one read, the points a filter selects are those FindPoints finds, in its
// order, each as LoadPoint loads it: every criterion and order, removed points, points
// without height or position. Their rows, streamed, hold the same values, texts in UTF-8,
// even when the job is read again while a row is handed over, and read without their
// annotations the same values but those.
TEST_F(ObjectsTest, PointsLoadedAtOnceEqualThoseFoundAndLoadedOneByOne)
{
    // The remainders mix the properties, so that they meet in many combinations without a long
    // table.
    for (int n = 0; n < 40; ++n)
    {
        ODM::DbPointS oPoint;
        // Names repeat after 17 points: 5 and 22 are both "P5", while 39 is "K5" because it
        // divides by 3. Point 9 gets a letter that takes two bytes in UTF-8.
        oPoint.m_strId = StringC::FromUtf8((n % 3 == 0 ? "K" : "P") + std::to_string(n % 17) + (n == 9 ? "\xC3\xA9" : ""));
        oPoint.m_dEast = n % 11 == 0 ? ODM::DB_UNDEFINED_DOUBLE : 100.0 + 3.5 * (n % 9);
        oPoint.m_dNorth = 200.0 - 1.25 * n;
        oPoint.m_dHeight = n % 4 == 0 ? ODM::DB_UNDEFINED_DOUBLE : 50.0 + n;
        oPoint.m_nDimension = n % 4 == 0 ? 2 : 3;
        oPoint.m_nPointClass = static_cast<short>(n % 3);
        oPoint.m_nCoordSystemKind = static_cast<short>(n % 5);
        // Gives 13 different times for 40 points, so points 0 and 13 share one. Sorting by time
        // has ties, and all the reads must break them alike.
        oPoint.m_dCreated = 1000.0 + (n * 7) % 13;
        oPoint.m_strCode = n % 5 == 0 ? StringC(L"Kante Ä") : StringC();
        oPoint.m_strAnnotation = n % 6 == 0 ? StringC(L"note") : StringC();
        const ODM::DbObjectC oRef = m_poDb->StorePoint(oPoint);
        // Flags points 0, 7, 14, 21, 28 and 35 as removed, which leaves 34 for a filter that
        // doesn't ask for removed ones.
        if (n % 7 == 0)
        {
            m_poDb->SetPointFlags(oRef, ODM::PF_Removed);
        }
    }
    // One filter for each criterion or order. The first stays at its defaults, and the last joins
    // a limit with a sort, where cutting before sorting would give the wrong five points.
    std::vector<ODM::DbPointFilterS> vecFilters(9);
    vecFilters[1].m_strId = StringC(L"K*");
    vecFilters[2].m_strId = StringC(L"P5");
    vecFilters[3].m_nPointClass = 1;
    vecFilters[4].m_dFrom = 1003.0;
    vecFilters[4].m_dTo = 1009.0;
    vecFilters[5].m_bIncludeRemoved = true;
    vecFilters[6].m_eSort = ODM::DbPointFilterS::SORT_NewestFirst;
    // Some points have no east coordinate, so this order also shows that all the reads place
    // points without a position alike.
    vecFilters[7].m_eSort = ODM::DbPointFilterS::SORT_Nearest;
    vecFilters[7].m_dEast = 110.0;
    vecFilters[7].m_dNorth = 180.0;
    vecFilters[8].m_ulMaxCount = 5;
    vecFilters[8].m_eSort = ODM::DbPointFilterS::SORT_NewestFirst;
    for (size_t nFilter = 0; nFilter < vecFilters.size(); ++nFilter)
    {
        SCOPED_TRACE(nFilter);
        const std::vector<ODM::DbObjectC> vecFound = m_poDb->FindPoints(vecFilters[nFilter]);
        const std::vector<ODM::DbPointS> vecLoaded = m_poDb->LoadPoints(vecFilters[nFilter]);
        const std::vector<ODM::DbPointS> vecPlaces = m_poDb->LoadPointPositions(vecFilters[nFilter]);
        std::vector<ODM::DbPointS> vecRows;
        // The row's texts are UTF-8 and are converted to compare with the points. Class and times
        // are not taken over here, so they aren't compared for the rows below.
        m_poDb->ReadPointRows(vecFilters[nFilter], [&](const ODM::DbPointRowS& oRow) {
            ODM::DbPointS& oPoint = vecRows.emplace_back();
            oPoint.m_strId = StringC::FromUtf8(std::string(oRow.m_strId));
            oPoint.m_ulUniqueId = oRow.m_ulUniqueId;
            oPoint.m_ulFlags = oRow.m_ulFlags;
            oPoint.m_dEast = oRow.m_dEast;
            oPoint.m_dNorth = oRow.m_dNorth;
            oPoint.m_dHeight = oRow.m_dHeight;
            oPoint.m_nDimension = oRow.m_nDimension;
            oPoint.m_nCoordSystemKind = oRow.m_nCoordSystemKind;
            oPoint.m_strCode = StringC::FromUtf8(std::string(oRow.m_strCode));
            oPoint.m_strAnnotation = StringC::FromUtf8(std::string(oRow.m_strAnnotation));
            // A read of its own while the row is handed over leaves the row as it was.
            EXPECT_EQ(vecLoaded.size(), m_poDb->LoadPoints(vecFilters[nFilter]).size());
            // Converts the row's name a second time after the nested read. If the row pointed into
            // a buffer the nested read reuses, the two would differ.
            EXPECT_EQ(oPoint.m_strId, StringC::FromUtf8(std::string(oRow.m_strId)));
        });
        ASSERT_EQ(vecFound.size(), vecLoaded.size());
        ASSERT_EQ(vecFound.size(), vecPlaces.size());
        ASSERT_EQ(vecFound.size(), vecRows.size());
        // Each filter has to select something, otherwise the comparisons below would pass without
        // comparing anything.
        EXPECT_FALSE(vecLoaded.empty());
        for (size_t n = 0; n < vecFound.size(); ++n)
        {
            ODM::DbPointS oOne;
            // Loading by reference is the yardstick for all three bulk reads of this point.
            ASSERT_TRUE(m_poDb->LoadPoint(vecFound[n], oOne));
            const ODM::DbPointS& oAll = vecLoaded[n];
            // The positions alone: the same point with its id in the same place, without its
            // code and annotation.
            const ODM::DbPointS& oPlace = vecPlaces[n];
            EXPECT_EQ(oOne.m_ulUniqueId, oPlace.m_ulUniqueId);
            EXPECT_EQ(oOne.m_dEast, oPlace.m_dEast);
            EXPECT_EQ(oOne.m_dNorth, oPlace.m_dNorth);
            // Undefined heights pass here because the undefined value equals itself; a NaN in its
            // place would fail even on a correct read.
            EXPECT_EQ(oOne.m_dHeight, oPlace.m_dHeight);
            EXPECT_EQ(oOne.m_nDimension, oPlace.m_nDimension);
            EXPECT_EQ(oOne.m_nCoordSystemKind, oPlace.m_nCoordSystemKind);
            EXPECT_EQ(oOne.m_nPointClass, oPlace.m_nPointClass);
            EXPECT_EQ(oOne.m_ulFlags, oPlace.m_ulFlags);
            EXPECT_EQ(oOne.m_strId, oPlace.m_strId);
            // Every fifth point was stored with a code and every sixth with an annotation, so
            // these checks show that the texts were left out and weren't just absent.
            EXPECT_TRUE(oPlace.m_strCode.IsEmpty());
            EXPECT_TRUE(oPlace.m_strAnnotation.IsEmpty());
            EXPECT_EQ(oOne.m_ulUniqueId, oAll.m_ulUniqueId);
            EXPECT_EQ(oOne.m_strId, oAll.m_strId);
            EXPECT_EQ(oOne.m_dEast, oAll.m_dEast);
            EXPECT_EQ(oOne.m_dNorth, oAll.m_dNorth);
            EXPECT_EQ(oOne.m_dHeight, oAll.m_dHeight);
            EXPECT_EQ(oOne.m_nDimension, oAll.m_nDimension);
            EXPECT_EQ(oOne.m_nPointClass, oAll.m_nPointClass);
            EXPECT_EQ(oOne.m_ulFlags, oAll.m_ulFlags);
            EXPECT_EQ(oOne.m_dCreated, oAll.m_dCreated);
            EXPECT_EQ(oOne.m_dModified, oAll.m_dModified);
            EXPECT_EQ(oOne.m_strCode, oAll.m_strCode);
            EXPECT_EQ(oOne.m_strAnnotation, oAll.m_strAnnotation);
            const ODM::DbPointS& oRow = vecRows[n];
            EXPECT_EQ(oOne.m_ulUniqueId, oRow.m_ulUniqueId);
            EXPECT_EQ(oOne.m_strId, oRow.m_strId);
            EXPECT_EQ(oOne.m_dEast, oRow.m_dEast);
            EXPECT_EQ(oOne.m_dNorth, oRow.m_dNorth);
            EXPECT_EQ(oOne.m_dHeight, oRow.m_dHeight);
            EXPECT_EQ(oOne.m_nDimension, oRow.m_nDimension);
            EXPECT_EQ(oOne.m_nCoordSystemKind, oRow.m_nCoordSystemKind);
            EXPECT_EQ(oOne.m_ulFlags, oRow.m_ulFlags);
            EXPECT_EQ(oOne.m_strCode, oRow.m_strCode);
            EXPECT_EQ(oOne.m_strAnnotation, oRow.m_strAnnotation);
        }
        // Read without their annotations, the same rows in the same order, each annotation empty.
        size_t nRow = 0;
        m_poDb->ReadPointRows(
            vecFilters[nFilter],
            [&](const ODM::DbPointRowS& oRow) {
                // In a lambda a failed ASSERT leaves the lambda and not the test. It keeps a
                // surplus row from reading past the end of vecRows.
                ASSERT_LT(nRow, vecRows.size());
                const ODM::DbPointS& oFull = vecRows[nRow++];
                EXPECT_EQ(oFull.m_ulUniqueId, oRow.m_ulUniqueId);
                EXPECT_EQ(oFull.m_strId, StringC::FromUtf8(std::string(oRow.m_strId)));
                EXPECT_EQ(oFull.m_dEast, oRow.m_dEast);
                EXPECT_EQ(oFull.m_dNorth, oRow.m_dNorth);
                EXPECT_EQ(oFull.m_dHeight, oRow.m_dHeight);
                EXPECT_EQ(oFull.m_nDimension, oRow.m_nDimension);
                EXPECT_EQ(oFull.m_nCoordSystemKind, oRow.m_nCoordSystemKind);
                EXPECT_EQ(oFull.m_ulFlags, oRow.m_ulFlags);
                EXPECT_EQ(oFull.m_strCode, StringC::FromUtf8(std::string(oRow.m_strCode)));
                EXPECT_TRUE(oRow.m_strAnnotation.empty());
            },
            false);
        // Catches the opposite case, a read that ends early, which the check inside the callback
        // can't notice.
        EXPECT_EQ(vecRows.size(), nRow);
    }
}

// Points stored many a statement come back as each was given, under the ids handed out
// and in their order, across the statements' bounds and after the newest point was
// deleted (whose id is not given again); the nearest search finds them at once.
TEST_F(ObjectsTest, PointsStoredManyAStatementComeBackAsGivenUnderTheirIds)
{
    const ODM::DbObjectC oGone = StorePoint(L"Gone");
    m_poDb->DeletePoint(oGone);
    // Carried on through all the batches: every stored id must be greater than the one before,
    // beginning with the deleted point's. That covers 1 + 64 + 65 + 130 = 260 points.
    unsigned long ulLastId = oGone.GetId();
    for (const size_t nCount : {size_t{1}, size_t{64}, size_t{65}, size_t{130}})
    {
        SCOPED_TRACE(nCount);
        std::vector<ODM::DbPointS> vecPoints(nCount);
        for (size_t n = 0; n < nCount; ++n)
        {
            ODM::DbPointS& oPoint = vecPoints[n];
            oPoint.m_strId = StringC::FromUtf8("S" + std::to_string(nCount) + "." + std::to_string(n));
            oPoint.m_dEast = n % 11 == 10 ? ODM::DB_UNDEFINED_DOUBLE : 1000.0 + 0.5 * n;
            oPoint.m_dNorth = 2000.0 + 0.25 * n;
            oPoint.m_dHeight = n % 4 == 0 ? ODM::DB_UNDEFINED_DOUBLE : 50.0 + n;
            oPoint.m_nDimension = n % 4 == 0 ? 2 : 3;
            oPoint.m_nPointClass = static_cast<short>(n % 3);
            oPoint.m_ulFlags = n % 5 == 0 ? 0x08 : 0;
            // Points with an odd index are given no creation time, so the store has to supply one.
            oPoint.m_dCreated = n % 2 == 0 ? 45000.0 + n : 0.0;
            oPoint.m_strCode = n % 5 == 0 ? StringC(L"Kante Ä") : StringC();
            oPoint.m_strAnnotation = n % 6 == 0 ? StringC(L"note") : StringC();
        }
        const std::vector<ODM::DbObjectC> vecStored = m_poDb->StorePoints(vecPoints);
        // Needed before indexing: the references must match the given points one for one.
        ASSERT_EQ(nCount, vecStored.size());
        for (size_t n = 0; n < nCount; ++n)
        {
            const ODM::DbPointS& oGiven = vecPoints[n];
            ODM::DbPointS oRead;
            ASSERT_TRUE(m_poDb->LoadPoint(vecStored[n], oRead));
            EXPECT_GT(vecStored[n].GetId(), ulLastId);
            ulLastId = vecStored[n].GetId();
            EXPECT_EQ(oGiven.m_strId, oRead.m_strId);
            EXPECT_EQ(oGiven.m_dEast, oRead.m_dEast);
            EXPECT_EQ(oGiven.m_dNorth, oRead.m_dNorth);
            EXPECT_EQ(oGiven.m_dHeight, oRead.m_dHeight);
            EXPECT_EQ(oGiven.m_nDimension, oRead.m_nDimension);
            EXPECT_EQ(oGiven.m_nPointClass, oRead.m_nPointClass);
            EXPECT_EQ(oGiven.m_ulFlags, oRead.m_ulFlags);
            // A given time must come back unchanged. Where 0 was given, the time supplied can't be
            // known here, and only its being above 0 is checked.
            if (oGiven.m_dCreated != 0.0)
            {
                EXPECT_EQ(oGiven.m_dCreated, oRead.m_dCreated);
            }
            EXPECT_GT(oRead.m_dCreated, 0.0);
            // A point stored and not changed since has equal times, whether its creation time was
            // given or supplied.
            EXPECT_EQ(oRead.m_dCreated, oRead.m_dModified);
            EXPECT_EQ(oGiven.m_strCode, oRead.m_strCode);
            EXPECT_EQ(oGiven.m_strAnnotation, oRead.m_strAnnotation);
        }
        ODM::DbPointFilterS oNearest;
        oNearest.m_eSort = ODM::DbPointFilterS::SORT_Nearest;
        // The last index is 0, 63, 64 and then 129, higher than any in an earlier batch, so no
        // other point lies at this place and the nearest is unambiguous. None of these leaves a
        // remainder of 10 by 11, so the last point has an east coordinate.
        oNearest.m_dEast = vecPoints.back().m_dEast;
        oNearest.m_dNorth = vecPoints.back().m_dNorth;
        oNearest.m_ulMaxCount = 1;
        const std::vector<ODM::DbObjectC> vecFound = m_poDb->FindPoints(oNearest);
        ASSERT_EQ(1u, vecFound.size());
        EXPECT_EQ(vecStored.back().GetId(), vecFound[0].GetId());
    }
}

// Map screens share the job's points until the job changes: here, through another
// connection, or in a transaction that may still roll back.
TEST_F(ObjectsTest, AllPointsAreReadAgainOnlyWhenTheJobChanged)
{
    StorePoint(L"1");
    StorePoint(L"2", 110.0);
    // Compares lists by their ids. Comparing the shared pointers asks something else: whether the
    // very same list was handed out again.
    const auto ids = [](const std::shared_ptr<const std::vector<ODM::DbPointS>>& spPoints) {
        std::vector<unsigned long> vecIds;
        for (const ODM::DbPointS& oPoint : *spPoints)
            vecIds.push_back(oPoint.m_ulUniqueId);
        return vecIds;
    };
    const auto spFirst = m_poDb->LoadAllPoints();
    // Compares the pointers: with nothing changed in between, the second call must share the first
    // list and not read the points again.
    EXPECT_EQ(spFirst, m_poDb->LoadAllPoints());
    std::vector<unsigned long> vecLoaded;
    for (const ODM::DbPointS& oPoint : m_poDb->LoadPoints(ODM::DbPointFilterS()))
        vecLoaded.push_back(oPoint.m_ulUniqueId);
    EXPECT_EQ(ids(spFirst), vecLoaded);

    // A second database object on the same job. It has its own idea of what is current and must
    // notice writes it didn't make.
    ODM::DbDatabaseC oReader(&m_oConnection);
    oReader.OpenJob(StringC(L"Test"), ODM::DbDatabaseC::OM_Read);
    const auto spRead = oReader.LoadAllPoints();
    EXPECT_EQ(spRead->size(), 2u);
    const ODM::DbObjectC oThird = StorePoint(L"3", 120.0);
    EXPECT_EQ(m_poDb->LoadAllPoints()->size(), 3u);
    // The reader handed out a list of 2 before; a count of 2 here would mean it had missed the
    // other's write.
    EXPECT_EQ(oReader.LoadAllPoints()->size(), 3u);
    // A change of flags alone, with no point added or deleted, must also make both lists be read
    // again.
    m_poDb->SetPointFlags(oThird, ODM::PF_Removed);
    EXPECT_EQ(m_poDb->LoadAllPoints()->size(), 2u);
    EXPECT_EQ(oReader.LoadAllPoints()->size(), 2u);

    const auto spBefore = m_poDb->LoadAllPoints();
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        StorePoint(L"4", 130.0);
        // Inside the transaction its own uncommitted point counts, so the list read here holds 3.
        EXPECT_EQ(m_poDb->LoadAllPoints()->size(), 3u);
        oTransaction.Abort();
    }
    // The list read inside the transaction mustn't outlive the rollback. Two points are expected
    // again, not the three just seen.
    EXPECT_EQ(ids(m_poDb->LoadAllPoints()), ids(spBefore));
    m_poDb->Close();
    // After closing and opening again, the points are the same as before, so the close neither
    // lost any nor left a list that no longer fits.
    m_poDb->OpenJob(StringC(L"Test"));
    EXPECT_EQ(ids(m_poDb->LoadAllPoints()), ids(spBefore));
}

TEST_F(ObjectsTest, AllFeatureGeometriesAreLoadFeaturesAndAreReadAgainOnlyWhenTheJobChanged)
{
    // Stored out of the order of their ids' vertices: an area, a line without vertices, a
    // polyline with an undefined height.
    const auto insert = [this](const wchar_t* pszName, short nKind, std::vector<ODM::DbVertexS> vecVertices) {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        oFeature.SetGeometry(nKind, vecVertices);
        return m_poDb->InsertFeature(oFeature);
    };
    insert(L"Pond", ODM::DbFeatureC::GK_Area, {{0, 0, 1}, {10, 0, 1}, {10, 10, 1}});
    // Has no vertices at all. It must still be listed, with an empty vertex list, and not drop out
    // of a read that goes by vertices.
    insert(L"Empty", ODM::DbFeatureC::GK_Line, {});
    const ODM::DbObjectC oKerb = insert(L"Kerb \u00e4", ODM::DbFeatureC::GK_Polyline, {{5, 6, ODM::DB_UNDEFINED_DOUBLE}, {7, 8, 2}});
    // Compares a bulk read with FindFeatures and LoadFeature, place by place. It reads the job
    // afresh at each call, so it can be repeated after every change. A failed ASSERT here ends
    // this check and lets the test go on.
    const auto check = [this](const std::shared_ptr<const std::vector<ODM::DbDatabaseC::FeatureGeometryS>>& spRead) {
        const std::vector<ODM::DbObjectC> vecFound = m_poDb->FindFeatures();
        ASSERT_EQ(vecFound.size(), spRead->size());
        for (size_t n = 0; n < vecFound.size(); ++n)
        {
            ODM::DbFeatureC oLoaded;
            ASSERT_TRUE(m_poDb->LoadFeature(vecFound[n], oLoaded));
            const ODM::DbDatabaseC::FeatureGeometryS& oRead = (*spRead)[n];
            EXPECT_EQ(vecFound[n].GetId(), oRead.ulUniqueId);
            EXPECT_EQ(oLoaded.GetName(), oRead.strName);
            EXPECT_EQ(oLoaded.GetGeometryKind(), oRead.nGeometryKind);
            ASSERT_EQ(oLoaded.GetGeometry().size(), oRead.vecVertices.size());
            for (size_t i = 0; i < oRead.vecVertices.size(); ++i)
            {
                EXPECT_EQ(oLoaded.GetGeometry()[i].m_dEast, oRead.vecVertices[i].m_dEast);
                EXPECT_EQ(oLoaded.GetGeometry()[i].m_dNorth, oRead.vecVertices[i].m_dNorth);
                // Compares whether a height is defined and not its value; the kerb's first vertex
                // is the undefined one.
                EXPECT_EQ(ODM::IsUndefined(oLoaded.GetGeometry()[i].m_dHeight), ODM::IsUndefined(oRead.vecVertices[i].m_dHeight));
            }
        }
    };
    const auto spFirst = m_poDb->LoadAllFeatureGeometries();
    check(spFirst);
    EXPECT_EQ(spFirst, m_poDb->LoadAllFeatureGeometries()) << "kept while nothing changed";

    // Another connection to the job file (a second host) moves a line and deletes one.
    ODM::DbDatabaseC oOther(&m_oConnection);
    oOther.OpenJob(StringC(L"Test"));
    ODM::DbFeatureC oMoved;
    // A reference belongs to a database object, so the kerb's is made anew for the other one from
    // its kind and id.
    ASSERT_TRUE(oOther.LoadFeature(ODM::DbObjectC(&oOther, ODM::OK_Feature, oKerb.GetId()), oMoved));
    // Moves the line and also gives it a third vertex, so the count shows the change as well as
    // the coordinates do.
    oMoved.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{50, 60, 0}, {70, 80, 0}, {90, 99, 0}});
    oOther.UpdateFeature(ODM::DbObjectC(&oOther, ODM::OK_Feature, oKerb.GetId()), oMoved);
    check(m_poDb->LoadAllFeatureGeometries());
    // The kerb was inserted last and so is the last in the list.
    EXPECT_EQ(3u, m_poDb->LoadAllFeatureGeometries()->back().vecVertices.size());
    // Deletes the first feature, the pond, which leaves the empty line and the kerb.
    oOther.DeleteFeature(oOther.FindFeatures().front());
    check(m_poDb->LoadAllFeatureGeometries());
    EXPECT_EQ(2u, m_poDb->LoadAllFeatureGeometries()->size());
    oOther.Close();

    // This database's own writes, one rolled back.
    insert(L"New", ODM::DbFeatureC::GK_Line, {{1, 1, 0}, {2, 2, 0}});
    check(m_poDb->LoadAllFeatureGeometries());
    // Holds three features: the empty line, the kerb and the new line. The rollback below has to
    // lead back to this number.
    const auto spBefore = m_poDb->LoadAllFeatureGeometries();
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        // Reading the geometries while the deletion is pending gives the database a list without
        // the kerb, which it must drop when the transaction is aborted.
        m_poDb->DeleteFeature(oKerb);
        EXPECT_EQ(2u, m_poDb->LoadAllFeatureGeometries()->size()) << "what the transaction sees";
        oTransaction.Abort();
    }
    check(m_poDb->LoadAllFeatureGeometries());
    EXPECT_EQ(spBefore->size(), m_poDb->LoadAllFeatureGeometries()->size());
}

TEST_F(ObjectsTest, PointFlagsAreSetAndClearedByMaskInOneWrite)
{
    // The expected flags are the old ones without the cleared bits, then with the set bits added:
    // 0x05 without 0x04 is 0x01, and with 0x40 it is 0x41. The last case both sets and clears
    // 0x40, and setting wins.
    const struct
    {
        unsigned long ulBefore, ulSet, ulClear, ulAfter;
    } aCases[] = {{0x00, 0x40, 0x00, 0x40}, {0x41, 0x00, 0x40, 0x01}, {0x05, 0x40, 0x04, 0x41},
                  {0x40, 0x40, 0x00, 0x40}, {0x00, 0x00, 0x40, 0x00}, {0x41, 0x40, 0x40, 0x41}};
    for (const auto& o : aCases)
    {
        const ODM::DbObjectC oRef = StorePoint(L"F");
        // Replaces all the flags, which gives a known start; ModifyPointFlags in the next line
        // must leave the bits outside both masks as they are.
        m_poDb->SetPointFlags(oRef, o.ulBefore);
        m_poDb->ModifyPointFlags(oRef, o.ulSet, o.ulClear);
        ODM::DbPointS oRead;
        ASSERT_TRUE(m_poDb->LoadPoint(oRef, oRead));
        EXPECT_EQ(o.ulAfter, oRead.m_ulFlags) << std::hex << o.ulBefore << " +" << o.ulSet << " -" << o.ulClear;
    }
    // No point has this id, and changing nothing must be reported as an error and not pass as
    // success.
    EXPECT_EQ(ODM::DBE_NotFound,
              ErrorCode([&] { m_poDb->ModifyPointFlags(ODM::DbObjectC(m_poDb.get(), ODM::OK_Point, 9999), 1, 0); }));
}
