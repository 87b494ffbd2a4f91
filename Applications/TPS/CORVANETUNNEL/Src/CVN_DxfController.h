#pragma once
#include "CV_SelectScopeController.h"
#include "OBS/MemberCommandC.h"

#include <memory>

namespace GUI
{
class ProgressDialogC;
}

namespace CVN
{
class DxfConverterC;
class DxfDialogC;
class DxfExportModelC;

// The DXF export of the measured profiles: the export page, F2 its drawing settings, F1
// the export under a progress bar after the checks (a file already there is replaced only
// when the surveyor agrees, a chainage in several scopes is resolved first), then what came
// of it. A finished export keeps its device and folder kind for the next time.
class DxfControllerC : public CV::SelectScopeControllerC, public OBS::CommandC
{
public:
    static constexpr long DLG_Export = 1;
    static constexpr long CID_Config = 1;

    DxfControllerC();
    ~DxfControllerC() override;

    void Execute(long lEventId, long lArgument) override { SelectScopeControllerC::Execute(lEventId, lArgument); }
    void GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline) override;
    virtual bool CheckBeforeExport();
    virtual bool RemoveController(long lId) { return GUI::ControllerC::RemoveController(lId); }
    virtual void OnDialogEvent(long lEvent, long lCtrlId);

    void Setup() override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;

private:
    DxfExportModelC* GetExportModel() const;
    DxfDialogC* GetExportDialog() const;
    void OnProgress(long lEvent, long lArgument);
    bool AddConfigController();
    // The chainage resolved against the centreline's scopes; false when it is not settled.
    bool ResolveChainage(KRT::ChainageC& oChainage);
    void ShowResult(long lResult);

    OBS::MemberCommandC<DxfControllerC> m_oProgressCommand;
    OBS::MemberCommandC<DxfControllerC> m_oDialogCommand;
    std::unique_ptr<DxfConverterC> m_poConverter;
    std::unique_ptr<GUI::ProgressDialogC> m_poProgress;
};
} // namespace CVN
