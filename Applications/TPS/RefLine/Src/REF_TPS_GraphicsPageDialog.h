#pragma once
#include "REF_GraphicsPageDialog.h"

#include "ABL/JobHelperC.h"

namespace ABL
{
class DataManagementPointCtrlC;
}
namespace GUI
{
class ControllerC;
}

namespace REF::TPS
{
class ConfigModelC;

// The Graphics page with the total station's orientations: to the line, the stake-out
// point, the station, north, a point of the design job or one of the measurement job; the
// line below the choice is the point picker of the kind chosen (a placeholder otherwise).
class RefTpsGraphicsPageDialogC : public REF::GraphicsPageDialogC
{
public:
    static constexpr long LINE_OrientRef = 7;
    static constexpr long ORIENT_DESIGN_POINT = 3;
    static constexpr long ORIENT_MEAS_POINT = 4;

    RefTpsGraphicsPageDialogC(long lTextModule, ConfigModelC* poModel);
    ~RefTpsGraphicsPageDialogC() override;

    void SetConfigController(GUI::ControllerC* poController) { m_poConfigController = poController; }
    void OnOrientationChanged(long lEventId, long lArgument) override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // For an orientation to a point: whether the point is chosen.
    bool IsOrientPointValid() const;
    void FocusOrientPoint(long lKind);
    long GetChosenOrientation() const;

private:
    ConfigModelC* GetTpsConfigModel() const;
    ABL::DataManagementPointCtrlC* GetPicker(long lKind) const;
    void ShowLineFor(long lKind);

    ABL::JobHelperC m_oMeasJob;
    ABL::JobHelperC m_oDesignJob;
    ABL::DataManagementPointCtrlC* m_poDesignPointCtrl = nullptr;
    ABL::DataManagementPointCtrlC* m_poMeasPointCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poOrientRefDummyCtrl;
    GUI::BaseCtrlC* m_poShownCtrl;
    long m_lShownKind = 7;
    GUI::ControllerC* m_poConfigController = nullptr;
};
} // namespace REF::TPS
