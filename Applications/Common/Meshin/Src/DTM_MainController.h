#pragma once
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace DTM
{
class ImporterModelC;
class MainDialogC;
class ProgressDialogC;

// The DTM import's page and its run: F1 makes the DTM job and reads the DXF file into it,
// F2 the settings.
class MainControllerC : public GUI::ControllerC
{
public:
    static constexpr long DID_Main = 1;
    static constexpr long CID_Config = 1;
    // The closing message's no: the application ends.
    static constexpr long EC_END = 3;

    MainControllerC();
    ~MainControllerC() override;

    void Setup() override;
    void OnActiveDialogClosed(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;

    ImporterModelC* GetImporterModel() const;
    MainDialogC* GetMainDialog() const;

private:
    void OnConfigChanged(long lItemId, long lArgument);
    void ShowKeys();
    void Run(ImporterModelC& oModel);
    // The read into the new job; the result of the parser.
    int Import(ImporterModelC& oModel, ProgressDialogC& oProgress, unsigned long& ulFaces);
    void ShowResult(int nResult, unsigned long ulFaces);

    OBS::MemberCommandC<MainControllerC> m_oConfigCommand;
};
} // namespace DTM
