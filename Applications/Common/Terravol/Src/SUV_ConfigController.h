#pragma once
#include "ABL/AppConfigControllerC.h"

namespace GUI
{
class ApplicationC;
}

namespace SUV
{
class SurVolConfigModelC;

// The configuration screen that SHIFT F2 opens anywhere in the application: the
// framework's log page on the application's configuration model, which it does not own.
class SurVolConfigControllerC : public ABL::AppConfigControllerC
{
public:
    SurVolConfigControllerC(GUI::ApplicationC* poApplication, SurVolConfigModelC* poConfigModel);

    bool ReadConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;
    // F1 is the framework's: the settings stored once, a medium that refuses them told by the
    // store's own box and asserted nowhere (it breaks nothing in this code), then the close.

private:
    void SetUp(SurVolConfigModelC* poConfigModel);
    bool IsOwnModel() const;
};
} // namespace SUV
