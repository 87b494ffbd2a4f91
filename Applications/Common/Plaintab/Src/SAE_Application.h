#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"

namespace SAE
{
class ExportModelC;

// The simple ASCII export: the points of a job as a delimited text file of chosen
// columns. Its one screen is the export controller; when that ends, the application ends.
class PlaintabApplicationC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    static constexpr long APP_ID = 14055;
    static constexpr long CTL_Export = 1;
    static constexpr long EC_APP_CLOSED = -1;

    PlaintabApplicationC();

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Start(long lApplicationId) override;
};
} // namespace SAE

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start14055(int nArg1, int nArg2);
