// What the key-in computes and stores: lines and arcs from job points, the newest points,
// point ids and heights, points, new line features and segments appended to one, each
// store refused whole after a database error, and the confirmations.
#include "DDN_Util.h"

#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/Polyline3DC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ClockC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "MAT/Angle.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbPointS.h"

#include "KeyInFixture.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace
{
constexpr double PI = std::numbers::pi;

// Each test starts with a job of three points stored in the order A, B, C, and with message boxes
// that answer themselves. The expected values rest on this layout: A to B is 30 east and 40 north,
// so 50 m, and A to C is 60 m due east.
class KeyInUtilTest : public KeyInFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because Point() below stores through m_poDb.
        KeyInFixture::SetUp();
        // Enter answers each box at once, so a store that reports an error doesn't wait for a key.
        // The lambda holds this fixture's address, which is why TearDown takes it away again.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
        m_oA = Point(L"A", 0.0, 0.0, 10.0);
        m_oB = Point(L"B", 30.0, 40.0, 12.0);
        m_oC = Point(L"C", 60.0, 0.0, 11.0);
    }
    void TearDown() override
    {
        // The fault is armed through a static call and isn't a member of the fixture, so it has to
        // be disarmed here or it could reach into the next test.
        ODM::DbFaultC::Clear();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        KeyInFixture::TearDown();
    }
    // Writes through the database itself and not through DDN::StorePoint, so the tests of the
    // key-in don't depend on the function they check. GMP::UNDEFINED_DOUBLE as dHeight gives a
    // point without a height.
    ODM::DbObjectC Point(const wchar_t* pszId, double dEast, double dNorth, double dHeight)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        return m_poDb->StorePoint(oPoint);
    }
    size_t FeatureCount() const { return m_poDb->FindFeatures().size(); }

    ODM::DbObjectC m_oA;
    ODM::DbObjectC m_oB;
    ODM::DbObjectC m_oC;
    // Numbers of the message boxes in the order they were shown. A test clears the list before the
    // step it checks and then compares it whole, so an additional box fails as well.
    std::vector<long> m_vlBoxes;
};

// From A by azimuth 100 gon (east) over 50 m: level with a zenith angle of 90°, rising
// or falling by the height difference, and never back over the start.
TEST_F(KeyInUtilTest, LinesRunAlongTheAzimuthAndRiseOrFallByTheirAngleOrHeight)
{
    const struct
    {
        const char* pszName;
        long lMethod;
        // In radians. With the horizontal distance d the end height is 10 + d / tan(zenith), so 45
        // degrees over 50 m gives 60. The LM_AzimuthDHeight rows leave it at 0, an angle with no
        // finite rise, so their heights only come out if the method ignores it.
        double dZenith;
        double dHeightDifference;
        double dEndHeight;
    } aoCases[] = {
        {"zenith 90 degrees", DDN::LM_AzimuthZenith, PI / 2.0, 0.0, 10.0},
        {"zenith 45 degrees rises by the distance", DDN::LM_AzimuthZenith, PI / 4.0, 0.0, 60.0},
        {"height difference 0", DDN::LM_AzimuthDHeight, 0.0, 0.0, 10.0},
        {"a rise", DDN::LM_AzimuthDHeight, 0.0, 2.5, 12.5},
        {"a fall", DDN::LM_AzimuthDHeight, 0.0, -2.5, 7.5},
    };
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        DDN::LineInputC oInput;
        oInput.m_oRefStartPoint = m_oA;
        oInput.m_dAzimuth = PI / 2.0;
        oInput.m_dDistance = 50.0;
        oInput.m_dZenithAngle = oCase.dZenith;
        oInput.m_dHeightDifference = oCase.dHeightDifference;
        GMP::LineC oLine;
        ASSERT_TRUE(DDN::ComputeLine(oCase.lMethod, oInput, oLine));
        // The distance is measured in plan and isn't shortened by the slope: the 45 degree case
        // also ends at 50, where a slope distance would end at about 35.36.
        EXPECT_NEAR(50.0, oLine.GetToPoint().GetX(), 1e-9) << "east, over the horizontal distance";
        EXPECT_NEAR(0.0, oLine.GetToPoint().GetY(), 1e-9);
        EXPECT_NEAR(oCase.dEndHeight, oLine.GetToPoint().GetZ(), 1e-9);
    }
    DDN::LineInputC oInput;
    oInput.m_oRefStartPoint = m_oA;
    oInput.m_oRefEndPoint = m_oB;
    GMP::LineC oLine;
    ASSERT_TRUE(DDN::ComputeLine(DDN::LM_TwoPoints, oInput, oLine));
    // The heights of 10 and 12 don't enter the length. With them it would be the root of 2504,
    // about 50.04, far outside the tolerance.
    EXPECT_NEAR(50.0, oLine.GetLength(), 1e-9);
    // The same point twice, a point missing and an unknown method make no line.
    oInput.m_oRefEndPoint = m_oA;
    EXPECT_FALSE(DDN::ComputeLine(DDN::LM_TwoPoints, oInput, oLine));
    // oLine still held the line from A to B, so a failed computation has to empty its result and
    // may not leave the previous one standing.
    EXPECT_TRUE(oLine.IsEmpty());
    oInput.m_oRefEndPoint = ODM::DbObjectC();
    EXPECT_FALSE(DDN::ComputeLine(DDN::LM_TwoPoints, oInput, oLine));
    EXPECT_FALSE(DDN::ComputeLine(4, oInput, oLine));
}

TEST_F(KeyInUtilTest, ArcsGoThroughThreePointsOrBendByTheSignOfTheirRadius)
{
    DDN::ArcInputC oInput;
    oInput.m_oRefStartPoint = m_oA;
    oInput.m_oRefSecondPoint = m_oB;
    oInput.m_oRefEndPoint = m_oC;
    GMP::CircularArcC oArc;
    ASSERT_TRUE(DDN::ComputeArc(DDN::AM_ThreePoints, oInput, oArc));
    // The centre is equally far from A and C, hence x = 30. From 900 + y² = (40 - y)² follows y =
    // 8.75 and a radius of 31.25. The next check only asks that A lies on the circle.
    EXPECT_NEAR(30.0, oArc.GetCenter().GetX(), 1e-9);
    EXPECT_NEAR(30.0 * 30.0 + oArc.GetCenter().GetY() * oArc.GetCenter().GetY(), oArc.GetRadius() * oArc.GetRadius(), 1e-6);
    // A to C, 60 m apart, with radii of 50 m of both signs: centres on opposite sides.
    oInput.m_dRadius = 50.0;
    // The second point is still B but has no say in this method: a circle through B would have its
    // centre at y = 8.75. Half the chord is 30, so the centre lies sqrt(2500 - 900) = 40 from it.
    ASSERT_TRUE(DDN::ComputeArc(DDN::AM_Radius, oInput, oArc));
    EXPECT_TRUE(oArc.IsClockwise());
    EXPECT_NEAR(-40.0, oArc.GetCenter().GetY(), 1e-9) << "clockwise: the centre on the right";
    oInput.m_dRadius = -50.0;
    ASSERT_TRUE(DDN::ComputeArc(DDN::AM_Radius, oInput, oArc));
    // The sign of the input only chooses the side of the chord; the radius of the arc itself comes
    // back positive.
    EXPECT_NEAR(50.0, oArc.GetRadius(), 1e-9);
    EXPECT_NEAR(40.0, oArc.GetCenter().GetY(), 1e-9);
    // Half the chord is the smallest radius.
    oInput.m_dRadius = 29.0;
    // With 29 the square of the centre's offset would be 841 - 900, which is negative, so no
    // circle reaches both points. The arc of the call before must be gone too.
    EXPECT_FALSE(DDN::ComputeArc(DDN::AM_Radius, oInput, oArc));
    EXPECT_TRUE(oArc.IsEmpty());
    EXPECT_FALSE(DDN::ComputeArc(3, oInput, oArc));
}

TEST_F(KeyInUtilTest, TheNewestPointsStandInForTheOnesMissing)
{
    ODM::DbObjectC aoRefs[3];
    EXPECT_FALSE(DDN::GetNewestPoints(0, m_poDb.get(), aoRefs[0], aoRefs[1], aoRefs[2]));
    EXPECT_FALSE(DDN::GetNewestPoints(3, nullptr, aoRefs[0], aoRefs[1], aoRefs[2]));
    // A second database on the same connection with a job of its own. It has no points, which is
    // refused just like a count of 0 or a null database, and the references stay null.
    ODM::DbDatabaseC oEmpty(&m_oConnection);
    oEmpty.OpenJob(StringC(L"Empty"), ODM::DbDatabaseC::OM_OpenOrCreate);
    EXPECT_FALSE(DDN::GetNewestPoints(3, &oEmpty, aoRefs[0], aoRefs[1], aoRefs[2]));
    EXPECT_TRUE(aoRefs[0].IsNull());

    ASSERT_TRUE(DDN::GetNewestPoints(3, m_poDb.get(), aoRefs[0], aoRefs[1], aoRefs[2]));
    // The newest comes first, the reverse of the order in which SetUp stored the points.
    EXPECT_EQ((std::vector<unsigned long>{m_oC.GetId(), m_oB.GetId(), m_oA.GetId()}),
              (std::vector<unsigned long>{aoRefs[0].GetId(), aoRefs[1].GetId(), aoRefs[2].GetId()}));
    ODM::DbDatabaseC oOne(&m_oConnection);
    oOne.OpenJob(StringC(L"One"), ODM::DbDatabaseC::OM_OpenOrCreate);
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"P";
    const ODM::DbObjectC oOnly = oOne.StorePoint(oPoint);
    // One point is enough for success: it's repeated in all three references, overwriting the C, B
    // and A left from the call above. A caller therefore can't take true to mean three different
    // points, and ComputeLine refuses a line between two equal ones.
    ASSERT_TRUE(DDN::GetNewestPoints(3, &oOne, aoRefs[0], aoRefs[1], aoRefs[2]));
    for (const ODM::DbObjectC& oRef : aoRefs)
        EXPECT_EQ(oOnly.GetId(), oRef.GetId());
}

TEST_F(KeyInUtilTest, PointIdsAndHeightsOfJobPoints)
{
    StringC strId(L"old");
    // A null reference fails and also clears the text, which is why strId starts out filled.
    EXPECT_FALSE(DDN::GetPointId(strId, ODM::DbObjectC()));
    EXPECT_TRUE(strId.IsEmpty());
    ASSERT_TRUE(DDN::GetPointId(strId, m_oB));
    EXPECT_EQ(L"B", strId.Std());
    m_poDb->ModifyPointFlags(m_oB, ODM::PF_Removed, 0);
    // The reference is still valid but the point now carries the removed flag, and that alone
    // makes the call fail. The text still reads B afterwards, so a caller must go by the return
    // value and not by an empty string.
    EXPECT_FALSE(DDN::GetPointId(strId, m_oB)) << "removed";
    EXPECT_EQ(L"B", strId.Std());

    EXPECT_TRUE(DDN::HasHeight(m_oA));
    EXPECT_FALSE(DDN::HasHeight(Point(L"D", 1.0, 1.0, GMP::UNDEFINED_DOUBLE)));
    EXPECT_FALSE(DDN::HasHeight(ODM::DbObjectC()));
}

// Each store is one transaction: a failed commit leaves nothing and is shown.
TEST_F(KeyInUtilTest, StoresWriteWholeOrNothing)
{
    const ODM::DbObjectC oStored = DDN::StorePoint(StringC(L"N1"), GMP::Point3DC(5.0, 6.0, 7.0), m_poDb.get());
    ASSERT_FALSE(oStored.IsNull());
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_poDb->LoadPoint(oStored, oPoint));
    EXPECT_EQ(L"N1", oPoint.m_strId.Std());
    EXPECT_DOUBLE_EQ(7.0, oPoint.m_dHeight);
    const ODM::DbObjectC oFlat = DDN::StorePoint(StringC(L"N2"), GMP::Point3DC(5.0, 6.0, GMP::UNDEFINED_DOUBLE), m_poDb.get());
    ASSERT_TRUE(m_poDb->LoadPoint(oFlat, oPoint));
    // A missing height is stored as missing. Turned into 0 it would look like a real height to
    // whatever reads the point later.
    EXPECT_TRUE(GMP::IsUndefined(oPoint.m_dHeight));
    EXPECT_TRUE(DDN::StorePoint(StringC(L"N3"), GMP::Point3DC(), nullptr).IsNull());
    // An id that breaks the rule of the names typed stores nothing, by either store, and
    // the information line says which rule.
    const unsigned long ulBefore = m_poDb->GetPointCount();
    // The length of 2 is needed for the first id: built from the pointer alone, the string would
    // end before the null character and be the harmless name N.
    for (const std::wstring& strId : {std::wstring(L"N\0", 2), std::wstring(L"N\x1b"), std::wstring(L"../x")})
    {
        GUI::ClearInfoMessage();
        EXPECT_TRUE(DDN::StorePoint(StringC(strId), GMP::Point3DC(1.0, 2.0, 3.0), m_poDb.get()).IsNull());
        EXPECT_NE(std::string::npos, GUI::GetInfoMessage().ToUtf8().find("A point id may not contain"));
        // Cleared between the two stores, so that StorePosition has to write the message itself
        // and can't pass on the one StorePoint left.
        GUI::ClearInfoMessage();
        EXPECT_TRUE(DDN::StorePosition(StringC(strId), GMP::Point3DC(1.0, 2.0, 3.0), m_poDb.get()).IsNull());
        EXPECT_NE(std::string::npos, GUI::GetInfoMessage().ToUtf8().find("A point id may not contain"));
    }
    EXPECT_EQ(ulBefore, m_poDb->GetPointCount());

    const GMP::LineC oSegment(GMP::Point3DC(0.0, 0.0, 0.0), GMP::Point3DC(10.0, 0.0, 0.0));
    const unsigned long ulPoints = m_poDb->GetPointCount();
    for (int nStore = 0; nStore < 2; ++nStore)
    {
        SCOPED_TRACE(nStore == 0 ? "point" : "line");
        m_vlBoxes.clear();
        // Armed in each pass before the store. The fault strikes at the commit, so the counts
        // below show that work already begun is undone, not merely that a bad input was refused at
        // the start.
        ODM::DbFaultC::FailAt("Commit");
        const ODM::DbObjectC oRef = nStore == 0 ? DDN::StorePoint(StringC(L"F"), GMP::Point3DC(1.0, 1.0, 1.0), m_poDb.get())
                                                : DDN::StoreNewLine(StringC(L"FL"), oSegment, m_poDb.get());
        EXPECT_TRUE(oRef.IsNull());
        EXPECT_EQ(std::vector<long>{9997}, m_vlBoxes);
        EXPECT_EQ(ulPoints, m_poDb->GetPointCount());
        EXPECT_EQ(0u, FeatureCount());
    }
}

TEST_F(KeyInUtilTest, ANewLineIsOneSegmentAndSegmentsAppendOnlyToAPlanPolyline)
{
    // Under the virtual clock, time moves by Advance alone. This makes the 5.0 seconds expected
    // below exact, however long the database work takes.
    GUI::ClockC::Instance().SetVirtual(true);
    const GMP::LineC oFirst(GMP::Point3DC(0.0, 0.0, 0.0), GMP::Point3DC(10.0, 0.0, 0.0));
    const ODM::DbObjectC oLine = DDN::StoreNewLine(StringC(L"L1"), oFirst, m_poDb.get());
    ASSERT_FALSE(oLine.IsNull());
    ODM::DbFeatureC oFeature;
    ASSERT_TRUE(m_poDb->LoadFeature(oLine, oFeature));
    EXPECT_EQ(L"L1", oFeature.GetName().Std());
    const double dCreated = oFeature.GetCreationTime();
    EXPECT_DOUBLE_EQ(dCreated, oFeature.GetModificationTime());
    auto spShape = oFeature.GetShape();
    // The segment is given with 3D points, yet the stored shape is a plan polyline. AppendToLine
    // depends on this type, as the 3D polyline further down shows.
    ASSERT_NE(nullptr, dynamic_cast<const GMP::Polyline2DC*>(spShape.Get()));
    EXPECT_EQ(1u, dynamic_cast<const GMP::Polyline2DC*>(spShape.Get())->GetSegmentCount());

    GUI::ClockC::Instance().Advance(5000);
    const GMP::LineC oSecond(GMP::Point3DC(10.0, 0.0, 0.0), GMP::Point3DC(10.0, 10.0, 0.0));
    // The new segment starts at (10, 0), where the first one ends. Appending changes the stored
    // feature in place: one more segment and a modification time 5000 ms later, with the creation
    // time kept.
    ASSERT_TRUE(DDN::AppendToLine(oSecond, oLine));
    ASSERT_TRUE(m_poDb->LoadFeature(oLine, oFeature));
    spShape = oFeature.GetShape();
    ASSERT_NE(nullptr, dynamic_cast<const GMP::Polyline2DC*>(spShape.Get()));
    EXPECT_EQ(2u, dynamic_cast<const GMP::Polyline2DC*>(spShape.Get())->GetSegmentCount());
    EXPECT_DOUBLE_EQ(dCreated, oFeature.GetCreationTime());
    EXPECT_DOUBLE_EQ(dCreated + 5.0, oFeature.GetModificationTime());

    // Another program's 3D polyline is left as it is; so is a line that is gone.
    GMP::Polyline3DC oSpatial;
    ASSERT_EQ(GMP::GMP_S_OK, oSpatial.AddSegment(oFirst));
    ODM::DbFeatureC oOther;
    oOther.SetName(StringC(L"3D"));
    oOther.SetShape(oSpatial);
    // Inserted directly, since StoreNewLine makes a Polyline2DC and couldn't produce this case.
    const ODM::DbObjectC oOtherRef = m_poDb->InsertFeature(oOther);
    EXPECT_FALSE(DDN::AppendToLine(oSecond, oOtherRef));
    ASSERT_TRUE(m_poDb->LoadFeature(oOtherRef, oOther));
    EXPECT_EQ(nullptr, dynamic_cast<const GMP::Polyline2DC*>(oOther.GetShape().Get()));
    m_poDb->DeleteFeature(oLine);
    // oLine isn't null, it just refers to a feature that no longer exists. The null reference on
    // the next line is a case of its own.
    EXPECT_FALSE(DDN::AppendToLine(oSecond, oLine));
    EXPECT_FALSE(DDN::AppendToLine(oSecond, ODM::DbObjectC()));
    GUI::ClockC::Instance().SetVirtual(false);
}

TEST_F(KeyInUtilTest, TheConfirmationNamesWhatWasStored)
{
    const struct
    {
        long lKind;
        const char* pszText;
    } aoCases[] = {{DDN::SK_Point, "Point P7 stored."},
                   {DDN::SK_Line, "Line P7 stored."},
                   {DDN::SK_Appended, "Segment added to the line."},
                   {3, ""}};
    for (const auto& oCase : aoCases)
    {
        DDN::ShowStoreMessage(StringC(L"P7"), oCase.lKind);
        // The message isn't cleared between cases, and that matters for the last one: an unknown
        // kind has to empty the line, or the text of the appended segment would still be there.
        EXPECT_EQ(oCase.pszText, GUI::GetInfoMessage().ToUtf8()) << oCase.lKind;
    }
}
} // namespace
