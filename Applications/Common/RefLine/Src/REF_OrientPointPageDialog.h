#pragma once
#include "REF_GraphicsPageDialog.h"

#include "ABL/JobHelperC.h"

#include <initializer_list>

namespace ABL
{
class DataManagementPointCtrlC;
}
namespace GUI
{
class ControllerC;
}
namespace STO
{
class ConfigModelC;
}

namespace REF
{
// The Graphics page of a build whose orientations include a point of the design job and
// one of the measurement job: the line below the choice is the point picker of the kind
// chosen (a placeholder otherwise). The build gives its orientation kinds.
class OrientPointPageDialogC : public GraphicsPageDialogC
{
public:
    static constexpr long LINE_OrientRef = 7;
    static constexpr long ORIENT_DESIGN_POINT = 3;
    static constexpr long ORIENT_MEAS_POINT = 4;

    struct OrientationS
    {
        unsigned long ulToken;
        short nKind;
    };

    OrientPointPageDialogC(long lTextModule, ConfigModelC* poModel, std::initializer_list<OrientationS> lstKinds,
                           long lShownKind);
    ~OrientPointPageDialogC() override;

    void SetConfigController(GUI::ControllerC* poController) { m_poConfigController = poController; }
    // The line below the choice follows the kind.
    void OnOrientationChanged(long lEventId, long lArgument) override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // For an orientation to a point: whether the point is chosen.
    bool IsOrientPointValid() const;
    void FocusOrientPoint(long lKind);
    long GetChosenOrientation() const;
    long GetShownKind() const { return m_lShownKind; }

protected:
    STO::ConfigModelC* GetStakeConfigModel() const;

private:
    ABL::DataManagementPointCtrlC* GetPicker(long lKind) const;
    void ShowLineFor(long lKind);

    ABL::JobHelperC m_oMeasJob;
    ABL::JobHelperC m_oDesignJob;
    ABL::DataManagementPointCtrlC* m_poDesignPointCtrl = nullptr;
    ABL::DataManagementPointCtrlC* m_poMeasPointCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poOrientRefDummyCtrl;
    GUI::BaseCtrlC* m_poShownCtrl;
    long m_lShownKind;
    GUI::ControllerC* m_poConfigController = nullptr;
};
} // namespace REF
