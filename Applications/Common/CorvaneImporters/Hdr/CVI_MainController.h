#pragma once
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace CVI
{
class ImporterControllerC;
class MainDialogC;

// The importer's first page and its settings: F2 the format's converter settings, F1 the
// import of the chosen design into the chosen job. It makes the importer's model.
class MainControllerC : public GUI::ControllerC
{
public:
    static constexpr long CID_Config = 1;
    static constexpr long CID_Importer = 2;
    static constexpr long DID_Main = 1;

    explicit MainControllerC(GUI::AppBaseC* pParent);
    ~MainControllerC() override;

    void Setup() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnConfigChanged(long lItemId, long lArgument);

    MainDialogC* GetMainDialog() const { return m_poDialog; }

private:
    // The importer of the chosen format; null for a format that has none.
    ImporterControllerC* CreateImporter(short nImporterType);
    void SetupConfigKey(short nImporterType);

    OBS::MemberCommandC<MainControllerC> m_oConfigCommand;
    MainDialogC* m_poDialog = nullptr;
};
} // namespace CVI
