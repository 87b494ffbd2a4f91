#pragma once
#include "EXP_BaseApplication.h"

namespace EXP
{
// The LandXML export: a job's points, lines, set-ups and observations as a LandXML file.
// Its one screen is the export controller; when that ends, the application ends.
class LxmlApplicationC : public BaseApplicationC
{
public:
    static constexpr long APP_ID = 14052;

    LxmlApplicationC() = default;

protected:
    BaseModelC* CreateModel() override;
    GUI::ControllerC* CreateMainController() override;
};
} // namespace EXP

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start14052(int nArg1, int nArg2);
