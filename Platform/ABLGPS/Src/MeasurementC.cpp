/*
 * Runs a GNSS measurement from the receiver's epochs to a stored job point. Epochs arrive through
 * the receiver's subject and update the survey model; during an occupation their ground positions
 * are also summed. Stopping gives the model the mean and freezes it, storing writes it with its
 * WGS84 record, and the reset to idle lets new epochs through again. The states go idle,
 * occupying, finished, and the survey model, point store and id generator are replaced together.
 */
#include "GBL/MeasurementC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PntAverageControllerC.h"
#include "GBL/MeasStartControllerC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/AppC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "SensorData/AntennaSetupC.h"

namespace GBL
{
MeasurementC::MeasurementC() : m_oReceiverObserver(this, &MeasurementC::OnReceiverEvent)
{
    Kesta::ReceiverC::Instance().GetSubject().Attach(&m_oReceiverObserver);
}

MeasurementC::~MeasurementC()
{
    Kesta::ReceiverC::Instance().GetSubject().Detach(&m_oReceiverObserver);
    // A model held elsewhere too outlives the point store it averages with.
    if (m_poSurveyModel != nullptr && m_oSurveyModelHolder.GetModel() == m_poSurveyModel)
    {
        m_poSurveyModel->SetPointStore(nullptr);
    }
}

// The previous model must still exist at this call, as its point store is taken away first. That
// happens before the holder changes, because the holder may be what keeps that model. A null model
// leaves the measurement without a store and id generator.
void MeasurementC::SetSurveyModel(SurveyModelC* poSurveyModel, bool bHold)
{
    // The model left keeps no averaging of a point store that goes.
    if (m_poSurveyModel != nullptr)
    {
        m_poSurveyModel->SetPointStore(nullptr);
    }
    m_poSurveyModel = poSurveyModel;
    m_oSurveyModelHolder.SetModel(bHold ? poSurveyModel : nullptr);
    // The generator was made with a pointer to the point store, so it goes first.
    m_poIdGenerator.reset();
    m_poPointStore.reset();
    if (poSurveyModel != nullptr)
    {
        m_poPointStore = std::make_unique<ABL::PointStoreC>(poSurveyModel, poSurveyModel);
        m_poIdGenerator = std::make_unique<ABL::IdGeneratorC>(poSurveyModel, m_poPointStore.get());
        poSurveyModel->SetPointStore(m_poPointStore.get());
    }
    ResetToIdle();
}

bool MeasurementC::StartOccupation()
{
    if (m_nState != MS_Idle || m_poSurveyModel == nullptr)
    {
        return false;
    }
    m_nEpochs = 0;
    m_adSum[0] = m_adSum[1] = m_adSum[2] = 0.0;
    // Assumes heights until an epoch without one clears the flag for the rest of the occupation.
    m_bHeights = true;
    SetState(MS_Occupying);
    return true;
}

// Ends the occupation with the plain mean of the counted epochs: heights of 100.0 and 100.2 give
// 100.1. Without a counted epoch it falls back to idle and returns false, which also keeps the
// division from a count of 0.
bool MeasurementC::StopOccupation()
{
    if (m_nState != MS_Occupying)
    {
        return false;
    }
    if (m_nEpochs == 0)
    {
        ResetToIdle();
        return false;
    }
    const double dCount = static_cast<double>(m_nEpochs);
    // One epoch without a height (a receiver's 2D fix) leaves the mean without one.
    SensorData::PositionC oMean(m_adSum[0] / dCount, m_adSum[1] / dCount,
                                m_bHeights ? m_adSum[2] / dCount : GMP::UNDEFINED_DOUBLE, m_bHeights ? 3 : 2,
                                SensorData::PositionC::CK_Geodetic);
    oMean.SetGeodeticDatum(SensorData::PositionC::GD_Global);
    oMean.SetHeightKind(m_bHeights ? SensorData::PositionC::HK_Ellipsoidal : SensorData::PositionC::HK_None);
    // The qualities and antenna height are those of the last counted epoch, not means.
    m_poSurveyModel->SetOccupied(oMean, m_oLastData);
    SetState(MS_Finished);
    return true;
}

// Drops only a running occupation; a finished one that waits to be stored is kept.
void MeasurementC::Interrupt()
{
    if (m_nState == MS_Occupying)
    {
        ResetToIdle();
    }
}

void MeasurementC::ResetToIdle()
{
    m_nEpochs = 0;
    if (m_poSurveyModel != nullptr)
    {
        // Clears the occupied flag only; the position stays until the next epoch replaces it.
        m_poSurveyModel->ClearOccupied();
    }
    SetState(MS_Idle);
}

bool MeasurementC::InitialiseOnTheMove()
{
    return Initialise(Kesta::ReceiverC::INIT_OnTheMove, 0.0);
}

bool MeasurementC::InitialiseStatic()
{
    return Initialise(Kesta::ReceiverC::INIT_Static, 0.0);
}

bool MeasurementC::InitialiseOnKnownPoint(const SensorData::PositionC& oGrid, double dAccuracy)
{
    // Refused before the receiver is asked, with the same message as an initialisation that
    // failed.
    if (!oGrid.HasPlan())
    {
        GUI::AppC::ShowMessage(StringC(0, TXT_InitFailed));
        return false;
    }
    return Initialise(Kesta::ReceiverC::INIT_KnownPoint, dAccuracy);
}

bool MeasurementC::Initialise(Kesta::ReceiverC::InitWayE eWay, double dAccuracy)
{
    const bool bInitialised = Kesta::ReceiverC::Instance().Initialise(eWay, dAccuracy);
    GUI::AppC::ShowMessage(StringC(0, bInitialised ? TXT_Initialised : TXT_InitFailed));
    return bInitialised;
}

int MeasurementC::GetAntennaKind() const
{
    return SensorData::AntennaSetupC().GetMeasureKind();
}

GUI::ControllerC* MeasurementC::CreateMeasStartController()
{
    return new MeasStartControllerC();
}

GUI::ControllerC* MeasurementC::CreatePntAverageController(ODM::DbDatabaseC* poJob)
{
    return new ABL::PntAverageControllerC(poJob, m_poSurveyModel);
}

bool MeasurementC::CanStore() const
{
    // A finished occupation is not enough: if its position did not convert into the job's grid,
    // the record has no plan position and cannot be stored.
    return m_nState == MS_Finished && m_poSurveyModel != nullptr && m_poPointStore != nullptr &&
           m_poPointStore->IsActive() && m_poSurveyModel->GetPositionRecord().HasPlan();
}

namespace
{
// The receiver's part of the framework's store.
class GnssStoreStepsC : public ABL::MeasuredStoreC::SensorI
{
public:
    explicit GnssStoreStepsC(MeasurementC& oMeasurement) : m_oMeasurement(oMeasurement) {}
    bool CanStoreMeasured() override { return m_oMeasurement.CanStore(); }
    void ShowWhyNotStored() override { GUI::AppC::ShowMessage(StringC(0, MeasurementC::TXT_NoGridPosition)); }
    bool PrepareMeasuredStore() override { return true; }
    bool WriteMeasuredPoint(const ABL::PointStoreC::RecordsWriterT& fnRecords) override
    {
        return m_oMeasurement.StorePoint(fnRecords);
    }
    // The occupation is used up: the next point needs a new one.
    void AfterMeasuredStore() override
    {
        // Observers are told while the state is still finished; the reset after it ends that
        // state.
        m_oMeasurement.GetSurveyModel()->GetSubject().Notify(ABL::SurveyModelC::EVT_DataChanged, 1);
        m_oMeasurement.ResetToIdle();
    }
    ABL::PointStoreC* GetMeasuredPointStore() override { return m_oMeasurement.GetPointStore(); }
    ABL::IdGeneratorC* GetMeasuredIdGenerator() override { return m_oMeasurement.GetIdGenerator(); }

private:
    MeasurementC& m_oMeasurement;
};
} // namespace

bool MeasurementC::StoreMeasurement()
{
    ABL::MeasuredStoreC::StepsS oSteps;
    // The callers of the plain store tell the surveyor themselves.
    oSteps.bConfirm = false;
    return StoreMeasured(oSteps);
}

bool MeasurementC::StoreMeasured(const ABL::MeasuredStoreC::StepsS& oSteps)
{
    if (m_poSurveyModel == nullptr)
    {
        return false;
    }
    // Lives only for this call and refers back to this measurement, which stays the owner of the
    // store and the id generator.
    GnssStoreStepsC oSensor(*this);
    return ABL::MeasuredStoreC::Store(oSensor, oSteps);
}

// Needs a survey model, since the generator exists only with one.
void MeasurementC::AdvancePointId()
{
    m_poIdGenerator->AfterStore();
    m_poSurveyModel->GetSubject().Notify(ABL::SurveyModelC::EVT_DataChanged, 1);
}

bool MeasurementC::StorePoint(const ABL::PointStoreC::RecordsWriterT& fnWriteRecords)
{
    if (!CanStore())
    {
        return false;
    }
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    const SurveyModelC* poModel = m_poSurveyModel;
    // Dated when written, as every stored point is: the receiver's epoch times count from
    // the start of the day.
    const double dTimeStamp = ODM::DbStorageC::Now();
    // The point and its WGS84 record get the same time stamp, so it is taken once.
    m_poPointStore->SetTimeStamp(dTimeStamp);
    const ODM::DbObjectC oJobRecord = m_poPointStore->GetJobRecord();
    // What the application records with each point of its survey goes into the point's
    // transaction too.
    const ABL::PointStoreC::RecordsWriterT& fnSurvey = poModel->GetRecordsWriter();
    const bool bStored = m_poPointStore->StorePoint(
        [poJob, poModel, dTimeStamp, &oJobRecord, &fnSurvey, &fnWriteRecords](const ODM::DbObjectC& oPoint)
        {
            poModel->WriteWgs84Record(*poJob, oPoint, dTimeStamp, oJobRecord);
            // A writer that is not set counts as success. If the survey's writer returns false,
            // the caller's is not run and the result is false.
            return (!fnSurvey || fnSurvey(oPoint)) && (!fnWriteRecords || fnWriteRecords(oPoint));
        });
    // Called whether or not the point was stored.
    m_poPointStore->FinishStore();
    if (bStored)
    {
        m_poSurveyModel->NotifyPointStored(m_poPointStore->GetStoredPoint(), m_poSurveyModel->GetPointCode());
    }
    return bStored;
}

ODM::DbObjectC MeasurementC::CreateJobRecord(const StringC& strApplication, long lSensorKind, long lSubApplication,
                                            long lDerived)
{
    return ABL::PointStoreC::CreateJobRecord(strApplication, lSensorKind, lSubApplication, lDerived);
}

long MeasurementC::OnPositionEvent(long, long lPositionId)
{
    return PassPositionEvent(lPositionId);
}

// Returns 1 when the epoch was taken into the model, and 0 without a model, without a position for
// the id, or while a finished occupation waits.
long MeasurementC::PassPositionEvent(long lPositionId)
{
    Kesta::ReceiverC::EpochS oEpoch;
    if (m_poSurveyModel == nullptr ||
        !Kesta::ReceiverC::Instance().GetPosition(static_cast<unsigned short>(lPositionId), oEpoch))
    {
        return 0;
    }
    // A finished occupation keeps its position until it is stored or dropped.
    if (m_nState == MS_Finished)
    {
        return 0;
    }
    m_poSurveyModel->OnEpoch(oEpoch);
    const SensorData::PositionC& oGround = m_poSurveyModel->GetWgs84Position();
    // An epoch without a plan position still reaches the model, so the display can follow it, but
    // does not count towards the mean.
    if (m_nState == MS_Occupying && oGround.HasPlan())
    {
        // The position is geodetic, so the sums hold angles in radians; the mean goes back into
        // the same slots.
        m_adSum[0] += oGround.GetEast();
        m_adSum[1] += oGround.GetNorth();
        if (oGround.GetDimension() >= 3 && !GMP::IsUndefined(oGround.GetHeight()))
        {
            m_adSum[2] += oGround.GetHeight();
        }
        else
        {
            m_bHeights = false;
        }
        ++m_nEpochs;
        m_oLastData = m_poSurveyModel->GetMeasData();
    }
    return 1;
}

void MeasurementC::SetState(int nState)
{
    m_nState = nState;
    // The keys follow each state change from here, so the state should not be set directly.
    SetMeasFunctionKeys(nState);
}

void MeasurementC::OnReceiverEvent(long lEvent, long lArgument)
{
    if (lEvent == Kesta::ReceiverC::EVT_Epoch)
    {
        OnPositionEvent(lEvent, lArgument);
    }
}
} // namespace GBL
