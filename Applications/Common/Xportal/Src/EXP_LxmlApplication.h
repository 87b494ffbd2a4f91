#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"

namespace EXP
{
// The LandXML export: a job's points, lines, set-ups and observations as a LandXML file.
// Its one screen is the export controller; when that ends, the application ends.
class LxmlApplicationC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    static constexpr long APP_ID = 14052;
    static constexpr long CTL_Main = 1;

    LxmlApplicationC();

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Start(long lApplicationId) override;
};
} // namespace EXP

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start14052(int nArg1, int nArg2);
