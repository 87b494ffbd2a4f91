#pragma once
#include "REF_SurveyDialog.h"
#include "REF_SurveyPageDialog.h"

namespace REF::GPS
{
// The survey dialog of the GNSS receiver: its survey page shows the antenna height.
class GpsSurveyDialogC : public SurveyDialogC
{
public:
    using SurveyDialogC::SurveyDialogC;

    GUI::BaseDialogC* CreateSurveyPage() override;
};

// The survey page of the GNSS receiver: the antenna height and the receiver's second
// line below the point id.
class GpsSurveyPageDialogC : public SurveyPageDialogC
{
public:
    static constexpr long DIALOG_NUMBER = 441;
    static constexpr unsigned short LINE_ANTENNA_HEIGHT = 240;
    static constexpr unsigned short LINE_SENSOR_SECOND = 281;

    GpsSurveyPageDialogC(long lApplId, SurveyControllerC* poController, SurveyModelC* poSurveyModel);

    unsigned short GetAddHeightLineId(unsigned short usIndex) const override;
};
} // namespace REF::GPS
