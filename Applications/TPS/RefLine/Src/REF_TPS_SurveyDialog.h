#pragma once
#include "REF_SurveyDialog.h"

namespace REF::TPS
{
// The survey dialog of the total station: its survey page shows the reflector height.
class TpsSurveyDialogC : public SurveyDialogC
{
public:
    using SurveyDialogC::SurveyDialogC;

    GUI::BaseDialogC* CreateSurveyPage() override;
};
} // namespace REF::TPS
