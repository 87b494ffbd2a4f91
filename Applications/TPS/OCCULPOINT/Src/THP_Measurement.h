#pragma once
#include "TBL/MeasurementC.h"

namespace THP
{
class THPModelC;

// The measuring part of the survey and the result controllers: the application record of
// each hidden point ("ApplThp"), and the store of a reflector as an auxiliary point: the
// point, its raw record and its TPSTHPMeasResult record in one transaction of the job, so
// that a failure leaves none of them.
class THPMeasurementC : public TBL::MeasurementC
{
public:
    static constexpr const wchar_t* APPL_RECORD_NAME = L"ApplThp";
    static constexpr long APPL_RECORD_KIND = 2;

    THPMeasurementC() = default;

    // Hands the model to the framework's measurement and its point store.
    void InitMeasurement(THPModelC* poModel);
    THPModelC* GetThpModel() const;
    // A new application record for the coming hidden point, kept in the model.
    void CreateApplRecord();
    // The reflector point the survey model measured, with its records; the next point id
    // follows it. False (nothing stored) when it cannot be stored.
    bool Store() override;
};
} // namespace THP
