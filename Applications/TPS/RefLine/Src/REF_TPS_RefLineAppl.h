#pragma once
#include "REF_RefLineAppl.h"

namespace REF::TPS
{
// The reference-line applications with the total station: the settings and their pages
// of the total station, and its measuring controllers on the application's measuring model.
class TpsRefLineApplC : public REF::RefLineApplC
{
public:
    GUI::ControllerC* CreateConfigController(GUI::ControllerC* poParent, GUI::ModelC* poConfigModel,
                                             long lFlag) override;
    REF::ConfigModelC* CreateConfigModel() override;
    GUI::ControllerC* CreateSurveyController() override;
    GUI::ControllerC* CreateStakeoutController() override;
};
} // namespace REF::TPS
