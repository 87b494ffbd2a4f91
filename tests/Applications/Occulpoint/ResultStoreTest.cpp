/*
 * Checks that storing a computed hidden point is all or nothing, and that it can be tried again
 * after a failure. The set-up brings the model to a valid hidden point by way of two reflectors
 * and the activated result controller. The test then makes the job fail in the middle of the
 * store, looks for leftovers, stores again and reads the record back.
 */
#include "ODM/DbFaultC.h"
#include "THP_HptResult.h"
#include "THP_MeasResultAccessor.h"
#include "ThpModelFixture.h"
#include "TPI/InstrumentSetupC.h"

#include <memory>

namespace
{
// The hidden point's store: the point, its raw record, its code and its TPSTHPMeasResult
// record go into the job together or not at all.
class ResultStoreTest : public ThpModelFixture
{
protected:
    // Instrument, rod and reflectors have to be in place before the controller is activated,
    // because the hidden point is valid right after that call.
    void SetUp() override
    {
        ThpModelFixture::SetUp();
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(0.0, 0.0, 0.0, 3, SensorData::PositionC::CK_Grid), 1.5F);
        SetRod(2, 2.0, 1.0);
        SetReflector(0, {100.0, 200.0, 12.0}, L"1");
        // Lies 0.6 north of and 0.8 below the first reflector, so the two are 1.0 apart, which
        // agrees with the spacing given to SetRod.
        SetReflector(1, {100.6, 200.0, 11.2}, L"2");
        m_poController = std::make_unique<THP::HptResultControllerC>(m_poModel);
        m_poModel->SetPointId(StringC(L"H1"));
        m_poController->OnControllerActivated();
    }
    void TearDown() override
    {
        // The controller was built on the model, so it goes before the base tears down.
        m_poController.reset();
        TPI::InstrumentSetupC::ClearCurrent();
        ThpModelFixture::TearDown();
    }
    size_t CountPoints() const { return m_poDb->LoadPoints(ODM::DbPointFilterS()).size(); }

    std::unique_ptr<THP::HptResultControllerC> m_poController;
};

TEST_F(ResultStoreTest, AFailingResultRecordLeavesNothingAndTheStoreCanBeRepeated)
{
    ASSERT_TRUE(m_poModel->IsHiddenPointValid());
    // The job fails on the hidden point's own record, after the point and its raw record.
    StoredCounterC oStored;
    m_poModel->GetStoredNotifier().Attach(&oStored);
    ODM::DbFaultC::FailAt("CreateRecord", 3);
    EXPECT_FALSE(m_poController->StoreHiddenPoint());
    ODM::DbFaultC::Clear();
    EXPECT_EQ(0, oStored.m_nCount) << "a store that failed is not announced";
    EXPECT_EQ(0u, CountPoints()) << "no point without its record";

    // Same controller and no new set-up: the failed attempt must not count as stored.
    ASSERT_TRUE(m_poController->StoreHiddenPoint());
    EXPECT_EQ(1, oStored.m_nCount);
    // The counter is a local object, so it is detached before it goes out of scope.
    oStored.DetachAll();
    const std::vector<ODM::DbObjectC> vPoints = m_poDb->FindPoints(ODM::DbPointFilterS());
    ASSERT_EQ(1u, vPoints.size());
    THP::ACS::DbTHPMeasurementResultAccessorC oResult(
        m_poDb.get(), m_poDb->FindRecord(vPoints[0], THP::ACS::DbTHPMeasurementResultAccessorC::TABLE_NAME));
    EXPECT_TRUE(oResult.GetHidePointFlag());
    // The auxiliary ids are those of the two reflectors, in the order of the vector.
    EXPECT_STREQ(L"1", oResult.GetPtIdAux1());
    EXPECT_STREQ(L"2", oResult.GetPtIdAux2());
    EXPECT_EQ(2.0, oResult.GetRodLength());
}
} // namespace
