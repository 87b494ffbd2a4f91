#pragma once
#include "SXS_SurveyDialog.h"

namespace SXS::TPS
{
class TpsSxsSurveyModelC;

// The survey dialog of the total-station survey, with its survey page.
class TpsSurveyDialogC : public SXS::SurveyDialogC
{
public:
    using SXS::SurveyDialogC::SurveyDialogC;
    ~TpsSurveyDialogC() override = default;

    SxsSurveyModelC* GetSxsSurveyModel() const override;
    TpsSxsSurveyModelC* GetTpsSurveyModel() const;

protected:
    GUI::BaseDialogC* CreateSurveyPage() override;
};
} // namespace SXS::TPS
