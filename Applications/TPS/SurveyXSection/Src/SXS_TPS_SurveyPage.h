#pragma once
#include "SXS_SurveyPage.h"

namespace SXS::TPS
{
// The survey page with the total station's reflector height after the point id.
class TpsSurveyPageDialogC : public SXS::SurveyPageDialogC
{
public:
    using SXS::SurveyPageDialogC::SurveyPageDialogC;
    ~TpsSurveyPageDialogC() override = default;

    SxsSurveyModelC* GetSxsSurveyModel() const override;

protected:
    void CreateSensorCtrls() override;

private:
    GUI::ComboLineCtrlC* m_poReflHtCtrl = nullptr;
};
} // namespace SXS::TPS
