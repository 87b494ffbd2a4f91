// The centreline, coordinate, bull's-eye and stringline data as values: their kinds, and
// copies and assignments that share nothing with their source.
#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutCentrelineData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutStringlineData.h"
#include "CV_SetoutValueItems.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Default-constructed temporaries are enough here, because the kind belongs to the class and not
// to stored values.
TEST(SetoutDataValuesTest, EachClassAnswersItsDataKind)
{
    EXPECT_EQ(1, CV::SetoutStringlineDataC().GetDataKind());
    EXPECT_EQ(2, CV::SetoutCentrelineDataC().GetDataKind());
    EXPECT_EQ(3, CV::SetoutCoordinateDataC().GetDataKind());
    EXPECT_EQ(4, CV::SetoutBullseyeDataC().GetDataKind());
    // Held in arrays and destroyed through the interface alike.
    std::unique_ptr<CV::SetoutDataI> poData(new CV::SetoutStringlineDataC());
    // new[] default-constructs the three elements, so the last one must answer 2 without being
    // set, and unique_ptr of an array type releases them with delete[].
    std::unique_ptr<CV::SetoutCentrelineDataC[]> aoLines(new CV::SetoutCentrelineDataC[3]);
    EXPECT_EQ(2, aoLines[2].GetDataKind());
}

TEST(SetoutDataValuesTest, ACopyKeepsItsValuesWhenTheSourceChanges)
{
    CV::SetoutCentrelineDataC oSource;
    ASSERT_TRUE(oSource.SetChainage(CV::MVI_DefSta, KRT::ChainageC(120.0)));
    ASSERT_TRUE(oSource.SetPoint(CV::MVI_DefPntCtl, GMP::Point3DC(1.0, 2.0, 3.0)));
    const CV::SetoutCentrelineDataC oCopy(oSource);
    // The source is emptied after the copy was made. A copy sharing storage with it would lose
    // chainage 120.0 and the point here.
    oSource.ResetAll();
    KRT::ChainageC oChainage;
    ASSERT_TRUE(oCopy.GetChainage(CV::MVI_DefSta, oChainage));
    EXPECT_DOUBLE_EQ(120.0, oChainage.GetDbl());
    GMP::Point3DC oPoint;
    ASSERT_TRUE(oCopy.GetPoint(CV::MVI_DefPntCtl, oPoint));
    // The three coordinates differ, so 2.0 also shows that Y was not mixed up with X or Z.
    EXPECT_DOUBLE_EQ(2.0, oPoint.GetY());
    // An invalid double stays invalid in the copy.
    KRT::ValueC oIncrement(5.0);
    // GetDouble answers true for an item that holds no valid value. Starting oIncrement at 5.0
    // proves that the getter overwrites it with the invalid state.
    ASSERT_TRUE(oCopy.GetDouble(CV::MVI_DefStaInc, oIncrement));
    EXPECT_FALSE(oIncrement.IsValid());

    CV::SetoutCoordinateDataC oCoordinates;
    ASSERT_TRUE(oCoordinates.SetDouble(CV::MVI_DefEst, KRT::ValueC(500.0)));
    CV::SetoutCoordinateDataC oAssigned;
    // Assignment goes through different code than the copy constructor above, so it gets the same
    // check: reset the source, then read 500.0 from the target.
    oAssigned = oCoordinates;
    oCoordinates.ResetAll();
    KRT::ValueC oEasting;
    ASSERT_TRUE(oAssigned.GetDouble(CV::MVI_DefEst, oEasting));
    EXPECT_DOUBLE_EQ(500.0, oEasting.GetDbl());
    EXPECT_EQ(3, oAssigned.GetDataKind());
}

TEST(SetoutDataValuesTest, AnAssignedBullseyeKeepsItsOwnOrientationName)
{
    CV::SetoutBullseyeDataC oSource;
    ASSERT_TRUE(oSource.SetStr(CV::MVI_BulNamOri, StringC(L"P17")));
    ASSERT_TRUE(oSource.SetDouble(CV::MVI_BulDstLng, KRT::ValueC(0.25)));
    CV::SetoutBullseyeDataC oTarget;
    oTarget = oSource;
    // P18 goes into the source after the assignment. The target must still answer P17, which fails
    // if both hold the same string item.
    ASSERT_TRUE(oSource.SetStr(CV::MVI_BulNamOri, StringC(L"P18")));
    StringC strName;
    ASSERT_TRUE(oTarget.GetStr(CV::MVI_BulNamOri, strName));
    EXPECT_EQ("P17", strName.ToUtf8());
    KRT::ValueC oDistance;
    ASSERT_TRUE(oTarget.GetDouble(CV::MVI_BulDstLng, oDistance));
    EXPECT_DOUBLE_EQ(0.25, oDistance.GetDbl());
}
} // namespace
