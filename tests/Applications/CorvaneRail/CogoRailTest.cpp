// The COGO tools on a rail task: the rail result lines beside the road's, the warning
// when the cant comes from the defined super-elevations, and the rail fields of a point
// they store.
#include "RailFixture.h"

#include "CVL_CogoRailPointStorer.h"
#include "CVL_CogoRailUtils.h"
#include "CVL_RailPointsAccessor.h"
#include "CVL_RailValueItems.h"
#include "CVL_StakeTrackModel.h"
#include "CV_PointsAccessor.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"

#include <memory>

using namespace RailTest;
using namespace CVL;

namespace
{
class CogoRailTest : public RailFixture
{
};

// The road's line asked of the rail tools is compared with the one the road tools make, so the
// test does not depend on the label's wording. Unique pointers take the created lines, which
// belong to the caller.
TEST_F(CogoRailTest, TheRoadLinesComeFirstThenTheRailOnes)
{
    CogoRailUtilsC oUtils;
    const std::unique_ptr<GUI::ComboLineCtrlC> poRoad(oUtils.CreateCtrl(CV::MVI_ActSta));
    const std::unique_ptr<GUI::ComboLineCtrlC> poRoadAlone(CV::CogoUtilsC().CreateCtrl(CV::MVI_ActSta));
    ASSERT_TRUE(poRoad && poRoadAlone);
    EXPECT_EQ(poRoad->GetLabel().ToUtf8(), poRoadAlone->GetLabel().ToUtf8());
    const std::unique_ptr<GUI::ComboLineCtrlC> poCant(oUtils.CreateCtrl(MVI_ActSuperElevation));
    ASSERT_TRUE(poCant);
    EXPECT_EQ(poCant->GetLabel().ToUtf8(), "Cant");
    EXPECT_EQ(poCant->GetCtrlState(), GUI::BaseCtrlC::CS_FocusUnable);
    // The measured gauge has no result line here, so null is expected; the temporary pointer would
    // still free a line if one came back.
    EXPECT_FALSE(std::unique_ptr<GUI::ComboLineCtrlC>(oUtils.CreateCtrl(MVI_ActMeasGauge)));
}

// Of the three modes just mode 1 asks for the warning. The mode is appended to the check so that a
// failure names its round.
TEST_F(CogoRailTest, TheWarningFollowsTheSuperElevationMode)
{
    CogoRailUtilsC oUtils;
    for (const auto& [nMode, bWarn] : {std::pair<short, bool>{0, false}, {1, true}, {2, false}})
    {
        ConfigModel()->SetItemVal(RailConfigModelC::MI_nSuperElevationMode, nMode);
        EXPECT_EQ(oUtils.IsCogoWarningNeeded(), bWarn) << nMode;
    }
    // Puts the mode back to 0, passed as a short like the values in the loop.
    ConfigModel()->SetItemVal(RailConfigModelC::MI_nSuperElevationMode, short(0));
}

TEST_F(CogoRailTest, AStoredPointKeepsTheDefinedRailValues)
{
    m_oConnection.Open(ODM::DEV_LocalMemory);
    m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Cogo"), ODM::DEV_LocalMemory));
    ODM::DbDatabaseC oJob(&m_oConnection);
    oJob.OpenJob(StringC(L"Cogo"));
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"C1";
    // The stored object ties the steps together: the accessor is attached to it before being
    // filled, and the record is later looked up by it.
    const ODM::DbObjectC oStored = oJob.StorePoint(oPoint);

    StakeTrackModelC oModel;
    oModel.SetDouble(MVI_ActRailOffset, KRT::ValueC(0.004));
    oModel.SetStr(MVI_NameSelectedRail, StringC(L"RL"));
    CogoRailPointStorerC oStorer;
    // A road record gets nothing of the rail.
    CV::DbPointsAccessorC oRoad(&oJob);
    oStorer.FillPointsAccessor(&oRoad, &oModel);

    const std::unique_ptr<CV::DbPointsAccessorC> poAccessor(oStorer.CreatePointsAccessor());
    // The storer must create the rail's own accessor, since the plain road accessor above takes no
    // rail fields.
    ASSERT_NE(dynamic_cast<RailPointsAccessorC*>(poAccessor.get()), nullptr);
    poAccessor->Attach(oStored);
    oStorer.FillPointsAccessor(poAccessor.get(), &oModel);
    const ODM::DbGenericResultC oRecord = oJob.FindRecord(oStored, "CVXSlopePoints");
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oRecord.GetField("_OffsetSltdRail", oValue));
    EXPECT_DOUBLE_EQ(oValue.GetDouble(), 0.004);
    // The model was given an offset and a rail name but no such angle, so the field is absent from
    // the record and not zero.
    EXPECT_FALSE(oRecord.GetField("_ActPendAngle", oValue));
    ASSERT_TRUE(oRecord.GetField("_SelectedRail", oValue));
    EXPECT_EQ(StringC(oValue.GetWText()).ToUtf8(), "RL");
    // A text behaves differently from a number: the task name was not set either, yet its field
    // exists and is empty.
    ASSERT_TRUE(oRecord.GetField("_RailTask", oValue));
    EXPECT_EQ(StringC(oValue.GetWText()).ToUtf8(), "");
}
} // namespace
