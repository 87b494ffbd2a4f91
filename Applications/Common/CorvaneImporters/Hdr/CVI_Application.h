#pragma once
#include "GUI/ApplicationC.h"

namespace CVI
{
// The road design importer: its main page, which runs everything else. Quitting from any
// page, or going back from the main page, ends it.
class ImportersApplicationC : public GUI::ApplicationC
{
public:
    static constexpr long APP_ID = 14001;
    static constexpr long CID_Main = 1;

    ImportersApplicationC() = default;
    ~ImportersApplicationC() override = default;

    void Start(long lApplicationId) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
};
} // namespace CVI
