/*
 * Runs the total station's visual and audio page on top of the shared one. Loading and storing
 * both check first that the settings are a TpsConfigModelC, then treat the sensor choices before
 * the base class does its part.
 */
#include "STO_TPS_VisualAudioPageDialog.h"

#include "STO_TPS_ConfigModel.h"
#include "UTL/Report.h"

namespace STO::TPS
{
namespace
{
bool HasTpsModel(const ConfigModelC* poModel)
{
    if (dynamic_cast<const TpsConfigModelC*>(poModel) != nullptr)
        return true;
    UTL_ASSERT_TEXT("0 != poTpsModel");
    return false;
}
} // namespace

TpsVisualAudioPageDialogC::TpsVisualAudioPageDialogC(long lApplType, ConfigModelC* poModel)
    : VisualAudioPageDialogC(lApplType, poModel)
{
    LayOutSensorPage({{7, 31}, {8, 32}, {9, 34}, {0, 35}, {1, 64}, {2, 61}, {3, 62}, {4, 144}, {5, 63}, {6, 145}});
}

TpsVisualAudioPageDialogC::~TpsVisualAudioPageDialogC() = default;

void TpsVisualAudioPageDialogC::UpdateCtrls()
{
    // With another sensor's settings, or null, the assert is raised and the base class update is
    // skipped too.
    if (!HasTpsModel(GetConfigModel()))
        return;
    ShowSensorChoices("m_poOrientationCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eOri)");
    VisualAudioPageDialogC::UpdateCtrls();
}

void TpsVisualAudioPageDialogC::StoreCtrls()
{
    if (!HasTpsModel(GetConfigModel()))
        return;
    StoreSensorChoices();
    VisualAudioPageDialogC::StoreCtrls();
}
} // namespace STO::TPS
