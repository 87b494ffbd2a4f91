#pragma once
#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "ABL/SurveyModelC.h"
#include "CV_BaseMeasController.h"
#include "CV_ConfigContainer.h"
#include "CV_JobSelectionInfo.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "CV_SetoutModel.h"
#include "ODM/DbObjectC.h"
#include "UTL/Report.h"

namespace CV
{
// What the measuring controllers of every sensor build share over the sensor's own
// measurement: the staked points' job record (of the sensor kind given: 2 total station,
// 3 GNSS), the survey model's subject through the road model, point averaging through the measurement's point store and its averaging
// controller in the measurement job, the keys following a changed averaging while idle,
// and the point store's activation. The add-ons derive from the builds' controllers: this
// adds no virtual operation of its own.
template <class MeasurementT, long lSensorKind>
class SensorMeasControllerC : public BaseMeasControllerC, public MeasurementT
{
public:
    static constexpr short RECORD_KIND_STAKED = 110;

    // The job record of the points this controller stores, for its point store and the
    // set-out model.
    void InitJobRecord() override
    {
        RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
        SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
        if (poRoadCfgModel == nullptr || poSetoutModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        ABL::PointStoreC* poStore = this->GetPointStore();
        poStore->SetRecordKind(RECORD_KIND_STAKED);
        const long lDerived =
            static_cast<long>(poRoadCfgModel->GetConfigNumber() * 100 + poRoadCfgModel->GetVersionNumber());
        const ODM::DbObjectC oJobRecord =
            this->CreateJobRecord(StringC(L"ApplCorvane"), lSensorKind, GetSubApplicationId(), lDerived);
        poStore->SetJobRecord(oJobRecord);
        poSetoutModel->SetJobRecord(oJobRecord);
    }
    void ClearJobRecord() override
    {
        this->GetPointStore()->SetJobRecord(ODM::DbObjectC());
        if (SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel())
        {
            poSetoutModel->SetJobRecord(ODM::DbObjectC());
        }
    }
    OBS::SubjectC* GetSurveySubject() override
    {
        auto* poRoadModel = dynamic_cast<RoadModelC*>(GetModel());
        ABL::SurveyModelC* poSurveyModel = poRoadModel == nullptr ? nullptr : poRoadModel->GetSurveyModel();
        if (poSurveyModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        return &poSurveyModel->GetSubject();
    }
    // A measurement without its survey model has no point store: nothing is averaged.
    short GetAveragingMode() override
    {
        const ABL::PointStoreC* poStore = this->GetPointStore();
        return poStore == nullptr ? static_cast<short>(ABL::PointStoreC::AVG_Off) : poStore->GetAveragingMode();
    }
    void SetAveragingMode(short nMode) override { this->GetPointStore()->SetAveragingMode(nMode); }
    bool CanStartAveraging() override { return this->GetPointStore()->CanStartAveraging(); }
    long GetAveragingCount() override { return static_cast<long>(this->GetPointStore()->GetAveragingCount()); }
    void StartPointAveraging() override
    {
        if (!AddController(CTL_ID_POINT_AVERAGING,
                           this->CreatePntAverageController(JobSelectionInfoC::Instance()->GetMeasJobDatabase())))
        {
            UTL_ASSERT_TEXT("AddController(CTL_ID_POINT_AVERAGING, CreatePntAverageController(JobSelectionInfoC::Instance()->GetMeasJobDatabase()))");
        }
        if (!SetActiveController(CTL_ID_POINT_AVERAGING, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(CTL_ID_POINT_AVERAGING, true)");
        }
    }
    void ExecuteWithMessages() override
    {
        if (this->GetState() == MeasurementT::MS_Idle && this->GetPointStore()->IsAveragingChanged())
        {
            this->SetMeasFunctionKeys(MeasurementT::MS_Idle);
        }
        BaseMeasControllerC::ExecuteWithMessages();
    }

protected:
    // On activation: without a point id the id generator starts afresh, and the point
    // store takes what is measured.
    void ActivatePointStore()
    {
        BaseMeasControllerC& oController = *this;
        if (oController.GetSurveyModel()->GetPointId().IsEmpty())
        {
            this->GetIdGenerator()->Reset();
        }
        this->GetPointStore()->Activate(true);
    }
};
} // namespace CV
