#pragma once
#include "ABL/ControllerSelectorC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"
#include "SXS_MapView.h"

#include <vector>

namespace ABL
{
class PointStoreC;
class SurveyModelC;
}

namespace SXS
{
class SurveyPageDialogC;
class SxsSurveyModelC;

// The sensor-neutral survey of cross sections: F4 starts and stops the walk along the
// template chosen on the survey page, SHIFT F3 and SHIFT F4 step back and on, F4 without
// templates opens the template list, F5 changes the measuring system, and the distance
// to the point stored for the element in the cross section before is kept up to date.
class SurveyControllerC : public MapViewControllerC
{
public:
    static constexpr long CTL_SurveyConfig = 0;
    static constexpr long CTL_PointEdit = 1;
    static constexpr long CTL_GpsSurvey = 2;
    static constexpr long CTL_TpsSurvey = 3;
    static constexpr long CTL_Template = 4;
    static constexpr long CTL_MeasStart = 5;
    static constexpr long DLG_Survey = 0;
    static constexpr long DLG_DistAvg = 1;
    // The framework's surveys the measuring-system change runs.
    static constexpr long GNSS_SURVEY_TYPE = 115;
    static constexpr long TPS_SURVEY_TYPE = 118;

    SurveyControllerC();
    ~SurveyControllerC() override = default;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF2Pressed() override;
    void OnShiftF3Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;
    void OnShiftF6Pressed() override;

    virtual void UpdateFunctionKeys() = 0;
    virtual void UpdateTemplateFunctionKeys();
    virtual void UpdateDistToLast() = 0;
    virtual SxsSurveyModelC* GetSxsSurveyModel() const = 0;
    virtual ABL::PointStoreC* GetMeasResults() const = 0;
    // Hands a key to the measurement; true when it acted.
    virtual bool ForwardMeasKey(unsigned short unKey) = 0;
    virtual void OnSystemEvent(long lEventId, long lArgument);
    virtual long UpdateSurveyPage();
    virtual void RefreshSurveyPage();
    virtual bool IsPageActive(long lPageId) const;
    virtual bool ActivatePage(long lPageId);
    virtual void SetupApplication() = 0;
    // The messages after an averaged point was stored.
    virtual void CheckAveragedPoint();

    ABL::SurveyModelC* GetSurveyModel() const;
    SurveyPageDialogC* GetSurveyPage() const;
    // The distance from the position to the point stored for the current element; false
    // while there is none.
    bool ComputeDistToLast(const SensorData::PositionC& oPosition, double& dDistance) const;

    // The editor of the averaged point as CTL_PointEdit; false when there is none to edit.
    bool OpenPointEdit();
    // The point just stored kept in the map's picture, which follows the prism, with the
    // other points of its cross section and of the one before: the surveyor sees the
    // section he works on.
    void KeepInView(const ODM::DbObjectC& oStored);

private:
    void StepElement(bool bNext);
    // Opens the editor unless it runs, and shows it.
    void ShowPointEdit();
    void OpenTemplateList();

    // The stored position of the point of a reference, read once per point while the
    // survey stays in front (every record asks for it); false when it has none.
    bool ReadStoredPosition(const ODM::DbObjectC& oRefMeasPoint, SensorData::PositionC& oStored) const;

    ABL::ControllerSelectorC m_oControllerSelector;
    mutable ODM::DbObjectC m_oReadPoint;
    mutable SensorData::PositionC m_oReadPosition;
    struct KeptPointS
    {
        unsigned short unSection;
        double dX;
        double dY;
    };
    std::vector<KeptPointS> m_vecKeptInView;
};
} // namespace SXS
