/*
 * Fills and stores the receiver's orientation page. The constructor hands the base class the
 * sensor choices, and UpdateCtrls and StoreCtrls each handle those choices first and then let the
 * base class do the rest.
 */
#include "STO_GPS_VisualAudioPageDialog.h"

#include "STO_ConfigModel.h"
#include "STO_GPS_ConfigModel.h"
#include "UTL/Report.h"

namespace STO::GPS
{
namespace
{
// Both overrides ask this first. A null pointer fails the cast just as a model of another type
// does, so either one is reported and the page is left untouched.
bool HasGpsModel(const ConfigModelC* poModel)
{
    if (dynamic_cast<const StoGpsConfigModelC*>(poModel) != nullptr)
        return true;
    UTL_ASSERT_TEXT("0 != poModel");
    return false;
}
} // namespace

StoGpsVisualAudioPageDialogC::StoGpsVisualAudioPageDialogC(long lApplType, ConfigModelC* poModel)
    : VisualAudioPageDialogC(lApplType, poModel)
{
    LayOutSensorPage({{0, 59}, {10, 60}, {2, 61}, {3, 62}, {4, 144}, {5, 63}, {6, 145}, {1, 64}});
}

void StoGpsVisualAudioPageDialogC::UpdateCtrls()
{
    if (!HasGpsModel(GetConfigModel()))
        return;
    ShowSensorChoices("m_poOrientationCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)eOrientation)");
    VisualAudioPageDialogC::UpdateCtrls();
}

void StoGpsVisualAudioPageDialogC::StoreCtrls()
{
    if (!HasGpsModel(GetConfigModel()))
        return;
    StoreSensorChoices();
    VisualAudioPageDialogC::StoreCtrls();
}
} // namespace STO::GPS
