#pragma once
#include "ABL/AppConfigControllerC.h"

namespace GUI
{
class ApplicationC;
}

namespace CVE
{
class AdvancedDialogC;
class CVEditorModelC;
class ConfigModelC;

// The editor's configuration screen (SHIFT F2) and the reading and writing of its
// configuration set. F5 gives the defaults.
class ConfigControllerC : public ABL::AppConfigControllerC
{
public:
    ConfigControllerC(GUI::ApplicationC* poApplication, CVEditorModelC* poModel);

    // A set that cannot be read whole gives the defaults of every item.
    bool ReadConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;
    // The set as an editor of that version reads it: the PI design switches only from
    // version 2 on.
    bool WriteConfigDataForVersion(long lKind, ConfigSetArchiveC* poArchive, unsigned long ulVersion);
    bool StoreIfModified() override;
    void OnControllerActivated() override;
    void OnF5Pressed() override;

private:
    ConfigModelC* GetOwnConfigModel() const;

    CVEditorModelC* m_pCVEModel = nullptr;
    AdvancedDialogC* m_poAdvancedPage = nullptr;
};
} // namespace CVE
