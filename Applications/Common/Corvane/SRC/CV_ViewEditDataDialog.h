#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "KRT/ValueC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CV
{
class ViewEditDataModelC;

// The road job opened for viewing: its name, the layer chosen, the layer's number of
// lines and its centreline, a chainage on that centreline and the step of the views.
class ViewEditDataDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long DLG_ViewEditData = 40;
    enum LineE : long
    {
        LINE_JobName = 1,
        LINE_Layer = 2,
        LINE_NumStrLines = 3,
        LINE_CentreLine = 4,
        LINE_Chainage = 5,
        LINE_ChIncrement = 6
    };
    enum RefreshE : int
    {
        REFRESH_Full = 0,
        REFRESH_Layer = 1,
        REFRESH_FromViewData = 2,
        REFRESH_FromEditData = 3
    };

    explicit ViewEditDataDialogC(ViewEditDataModelC* poModel);
    ~ViewEditDataDialogC() override;

    void Execute(long lEventId, long lArgument) override;
    // The framework's refresh stays as it is beside the page's own.
    using GUI::StandardDialogC::Refresh;
    virtual void Refresh(int nType);
    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void StoreCtrls() override;

private:
    ViewEditDataModelC* Model() const;
    void ShowLayers();
    void ShowLineCount();
    // False when the layer has no centreline; lines 4 and 5 are emptied then.
    bool ShowCentreline(int nType);
    void ShowIncrement(bool bCentreline);

    GUI::ComboLineCtrlC* m_pCtrlJobName = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlLayer = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlNumStrLines = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlCentreLine = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlChainage = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlChIncrement = nullptr;
    KRT::ValueC m_oReferenceChainage;
};
} // namespace CV
