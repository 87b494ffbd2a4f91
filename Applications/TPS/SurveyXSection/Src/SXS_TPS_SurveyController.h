#pragma once
#include "OBS/MemberCommandC.h"
#include "SXS_SurveyController.h"
#include "TBL/MeasurementC.h"

namespace SXS
{
class SxsConfigModelC;
class TemplateHelperC;
}

namespace SXS::TPS
{
class TpsSxsSurveyModelC;

// The survey of cross sections with the total station: the framework's measurement drives
// the instrument; each point stored carries the current element's code and attribute and
// the application record, and the walk moves on to the next element.
class TpsSurveyControllerC : public SXS::SurveyControllerC, public TBL::MeasurementC
{
public:
    // The numeric setting of a cross-section point's raw record.
    static constexpr short RECORD_KIND = 170;
    // The reflector symbol of the map.
    static constexpr unsigned int TARGET_BITMAP = 127;
    // The free code goes 0.1 s before or after its point (times in seconds).
    static constexpr double FREE_CODE_OFFSET_S = 0.1;

    // Without a model of its own each one is made.
    TpsSurveyControllerC(SxsConfigModelC* poConfigModel, TpsSxsSurveyModelC* poSurveyModel);
    ~TpsSurveyControllerC() override;

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveDialogClosed(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF6Pressed() override;

    ABL::MapDialogC* GetMapDialog() override;
    unsigned int GetTargetBitmapIndex() override { return TARGET_BITMAP; }
    void UpdateFunctionKeys() override { SetMeasFunctionKeys(GetState()); }
    void UpdateDistToLast() override;
    SxsSurveyModelC* GetSxsSurveyModel() const override;
    ABL::PointStoreC* GetMeasResults() const override { return GetPointStore(); }
    bool ForwardMeasKey(unsigned short unKey) override;
    void SetupApplication() override;
    void CheckAveragedPoint() override;

    void SetMeasFunctionKeys(int nState) override;
    bool Store() override;

    TpsSxsSurveyModelC* GetTpsSurveyModel() const;

private:
    void SetKey(unsigned short unKey, long lModule, unsigned long ulToken, bool bEnabled = true);
    // Closes a dialog shown over the survey dialog, but the one that belongs to the state.
    void CloseOtherDialog(long lKeptDialog);
    // The store of the current element's point once the measurement allows it.
    bool StoreElementPoint(TpsSxsSurveyModelC& oModel, TemplateHelperC& oTemplateHelper);

    OBS::MemberCommandC<TpsSurveyControllerC> m_oPositionObserver;
};
} // namespace SXS::TPS
