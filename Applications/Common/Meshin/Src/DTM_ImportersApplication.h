#pragma once
#include "GUI/ApplicationC.h"

namespace DTM
{
// The DTM import: one page, whose F1 reads a DXF file's 3D faces into a new DTM job.
class ImportersApplicationC : public GUI::ApplicationC
{
public:
    static constexpr long APP_ID = 14002;
    static constexpr long CID_Main = 1;

    ImportersApplicationC() = default;
    ~ImportersApplicationC() override = default;

    void Start(long lApplicationId) override;
    // The closing message's no (3) from any screen, ESC (2) from the page: the import ends.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
};
} // namespace DTM

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start14002(int nArg1, int nArg2);
