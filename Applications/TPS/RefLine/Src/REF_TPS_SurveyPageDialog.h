#pragma once
#include "REF_SurveyPageDialog.h"

namespace REF::TPS
{
// The survey page of the total station: the reflector height below the point id.
class TpsSurveyPageDialogC : public SurveyPageDialogC
{
public:
    static constexpr long DIALOG_NUMBER = 441;
    static constexpr unsigned short LINE_REFLECTOR_HEIGHT = 321;
    static constexpr unsigned short LINE_SENSOR_SECOND = 308;

    TpsSurveyPageDialogC(long lApplId, SurveyControllerC* poController, SurveyModelC* poSurveyModel);

    unsigned short GetAddHeightLineId(unsigned short usIndex) const override;
};
} // namespace REF::TPS
