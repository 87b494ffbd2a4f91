#pragma once
#include "GUI/ApplicationC.h"

namespace IMP
{
// The LandXML import: one page, whose F1 imports the chosen file into every chosen target.
class LxmlApplicationC : public GUI::ApplicationC
{
public:
    static constexpr long APP_ID = 14003;
    static constexpr long CID_Main = 1;

    LxmlApplicationC() = default;
    ~LxmlApplicationC() override = default;

    // The page ended with ESC (2) or the summary's no (3): so does the application.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Start(long lApplicationId) override;
};
} // namespace IMP

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start14003(int nArg1, int nArg2);
