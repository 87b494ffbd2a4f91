#pragma once
#include "GUI/ControllerC.h"

namespace SAO
{
class ExportControllerC;
class SaoCutSheetListDialogC;
class SaoModelC;

// The points page of the cut-sheet viewer: F3 shows the result of the chosen point, F4
// exports the line's cut sheet.
class SaoCutSheetListControllerC : public GUI::ControllerC
{
public:
    static constexpr long CSC_Dialog = 1;
    static constexpr long CSC_Results = 1;
    static constexpr long CSC_Export = 2;

    explicit SaoCutSheetListControllerC(GUI::ModelC* pModel);
    ~SaoCutSheetListControllerC() override;

    bool SetModel(GUI::ModelC* pModel) override;
    SaoModelC* GetSaoModel() const;
    SaoCutSheetListDialogC* GetListDialog() const;
    // true reads the points from the job again, false only finds the chosen row again.
    virtual void UpdateList(bool bReload);
    void SetKeys();

    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Page; }
    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;

private:
    // Made on the first F4 and kept for the later ones, so that it offers the choices made.
    ExportControllerC* m_pExportCtrl = nullptr;
};
} // namespace SAO
