// The key-in model: what a fresh one offers, its toolkit model made once, and whether the
// key-in stores into the measurement job.
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "GTK_Model.h"

#include "ABL/PointIdModelC.h"
#include "GUI/ModelHandlerC.h"

#include "KeyInFixture.h"

#include <numbers>

namespace
{
// Adds nothing to the fixture; the job m_poDb, the connection and UseAsJob used below come from
// the base.
class KeyInModelTest : public KeyInFixture
{
};

TEST_F(KeyInModelTest, AFreshModelOffersTheFirstMethodsAndItsDefaultValues)
{
    // The model is handed to the holder, and no test here deletes it itself.
    GUI::ModelHandlerC oHolder;
    auto* poModel = new DDN::DMDataNewModelC();
    oHolder.SetModel(poModel);
    EXPECT_EQ(1, poModel->m_lLineMethod);
    EXPECT_EQ(1, poModel->m_lArcMethod);
    EXPECT_EQ(1, poModel->m_lPolylineMethod);
    EXPECT_EQ(1, poModel->m_lSegmentKind);
    const DDN::DMDataNewModelDataC& oData = *poModel->GetModelData();
    EXPECT_EQ(nullptr, oData.m_poDatabase);
    EXPECT_DOUBLE_EQ(0.0, oData.m_oLineInput.m_dAzimuth);
    EXPECT_DOUBLE_EQ(100.0, oData.m_oLineInput.m_dDistance);
    // A zenith angle of pi/2 is a level sight, which agrees with the height difference of 0.0
    // below.
    EXPECT_DOUBLE_EQ(std::numbers::pi / 2.0, oData.m_oLineInput.m_dZenithAngle);
    EXPECT_DOUBLE_EQ(0.0, oData.m_oLineInput.m_dHeightDifference);
    EXPECT_TRUE(oData.m_oLineInput.m_oRefStartPoint.IsNull());
    EXPECT_DOUBLE_EQ(100.0, oData.m_oArcInput.m_dRadius);
    EXPECT_EQ(DDN::OOM_LineAndPoints, oData.m_oOffsetSettings.eOffsetObjectMode);
    EXPECT_DOUBLE_EQ(0.0, oData.m_oOffsetSettings.m_dOffset);
    EXPECT_TRUE(oData.m_oOffsetSettings.m_bChanged);
    EXPECT_FALSE(oData.m_bPointRestart);
    EXPECT_FALSE(oData.m_bContinueLine);
    EXPECT_EQ(0, oData.m_lEntryMode);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(nullptr, oData.m_poPolyline);
    EXPECT_TRUE(oData.m_poPolyline->IsEmpty());
    // Two id models of their own.
    ASSERT_NE(nullptr, poModel->GetPointIdModel());
    ASSERT_NE(nullptr, poModel->GetLineIdModel());
    // With one shared model, setting the first point id would also change the name offered for the
    // line.
    EXPECT_NE(poModel->GetPointIdModel(), poModel->GetLineIdModel());
}

TEST_F(KeyInModelTest, TheToolkitModelIsMadeOnceForOffsetsOfLinesAndAreas)
{
    GUI::ModelHandlerC oHolder;
    auto* poModel = new DDN::DMDataNewModelC();
    oHolder.SetModel(poModel);
    GTK::GtkModelC* poGtk = poModel->GetGtkModel();
    ASSERT_NE(nullptr, poGtk);
    // A new model per call would lose the database and the line name, which callers set through
    // separate calls of GetGtkModel.
    EXPECT_EQ(poGtk, poModel->GetGtkModel());
    EXPECT_FALSE(poGtk->m_bExcludeAreas) << "areas are listed too";
    EXPECT_TRUE(poGtk->m_bLinesArcsOnly) << "the offset is computed";
    EXPECT_FALSE(poGtk->m_bShowNameLine);
    EXPECT_EQ(ABL::JobHelperC::JUT_DataJob, poGtk->m_eJobUsage);
}

TEST_F(KeyInModelTest, TheMeasurementJobIsActiveWhenItIsTheDataJob)
{
    GUI::ModelHandlerC oHolder;
    auto* poModel = new DDN::DMDataNewModelC();
    oHolder.SetModel(poModel);
    // Both sides are null here, the measurement job and m_poDatabase. Two nulls must not count as
    // the same job, and the call reports one assertion.
    UseAsJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr);
    EXPECT_FALSE(poModel->IsMeasJobActive()) << "no jobs";
    EXPECT_EQ(1u, UTL::GetAssertionCount());

    ODM::DbDatabaseC oOther(&m_oConnection);
    oOther.OpenJob(StringC(L"Other"), ODM::DbDatabaseC::OM_OpenOrCreate);
    // From here the data job is set, so the answer depends on which job is the measurement job.
    poModel->GetModelData()->m_poDatabase = m_poDb.get();
    UseAsJob(ABL::AppSystemInfoC::JM_MeasJob, &oOther);
    EXPECT_FALSE(poModel->IsMeasJobActive());
    // The same job opened a second time is the same job.
    ODM::DbDatabaseC oSame(&m_oConnection);
    // A second database object on the job named KeyIn. Its address differs from m_poDb, so the
    // true result shows that the jobs are compared and not the objects.
    oSame.OpenJob(StringC(L"KeyIn"));
    UseAsJob(ABL::AppSystemInfoC::JM_MeasJob, &oSame);
    EXPECT_TRUE(poModel->IsMeasJobActive());
    // Takes the address of the local oSame out of use before the object is destroyed at the end of
    // the test.
    UseAsJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr);
}
} // namespace
