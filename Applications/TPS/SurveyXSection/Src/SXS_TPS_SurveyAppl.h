/*
 * Declares the application object that starts the total-station cross-section survey, reacts when
 * a controller closes, and hands out the configuration model, template helper and database.
 */
#pragma once
#include "SXS_SurveyAppl.h"

namespace SXS::TPS
{
class TpsSxsSurveyModelC;

// The cross-section survey with the total station, application 12100.
class TpsSxsSurveyApplC : public SXS::SxsSurveyApplC
{
public:
    TpsSxsSurveyApplC() = default;
    ~TpsSxsSurveyApplC() override = default;

    void Start(long lApplicationId) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    SxsConfigModelC* GetConfigModel() override;
    TemplateHelperC* GetTemplateHelper() override;
    ODM::DbDatabaseC* GetDatabase() override;

    TpsSxsSurveyModelC* GetTpsSurveyModel() const;

private:
    void OnTemplatesClosed(long lExitCode);
    void StartSurveyController();
};
} // namespace SXS::TPS

// C linkage keeps the exported name unmangled, so the symbol can be looked up as plain Start12100.
extern "C" __attribute__((visibility("default"))) int Start12100(int nArg1, int nArg2);
