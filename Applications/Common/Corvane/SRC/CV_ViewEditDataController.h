#pragma once
#include "CV_SelectScopeController.h"
#include "Common/StringC.h"

namespace CV
{
class ViewEditDataModelC;

// The view and edit of a road job's data (id 2021): the job is opened and its layers are
// loaded here; the surveyor chooses a layer, a chainage on its centreline and the step.
// F3 edits the layer's lines, F4 views the data at the chainage once its scope is settled,
// SHIFT F2 opens the configuration screen.
class ViewEditDataControllerC : public SelectScopeControllerC
{
public:
    ViewEditDataControllerC(const StringC& strJobName, long lJobSubKind, unsigned long ulDevice);
    ~ViewEditDataControllerC() override;

    void OnScopeSelected(const KRT::ChainageC& oChainage) override;
    void GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline) override;
    // Selects the first layer of the job with that name; false when there is none.
    virtual bool SetLayer(const StringC& strLayerName);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnShiftF2Pressed() override;

    void SetChainage(double dChainage);
    ViewEditDataModelC* GetViewEditDataModel() const { return m_poModel; }

private:
    bool CheckSelection(bool bStoreDialog, bool bCheckCentreline, bool bCheckScope);
    void RefreshDialog(int nType);
    // After the edit data: the refresh type, or -1 when nothing changed that is shown.
    int TakeEditResults(long lCtrlId);

    bool m_bAskScope = true;
    ViewEditDataModelC* m_poModel = nullptr;
};
} // namespace CV
