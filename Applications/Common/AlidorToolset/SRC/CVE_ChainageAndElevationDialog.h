#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CVE
{
class ChainageComboLineC;
class CVEditorModelC;

// The elevation of the profile's element under edit at a chainage the surveyor types, a
// station with the design's equations applied; a chainage off the element is said so.
class ChainageAndElevationDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Chainage = 1,
        CTRL_Elevation = 2,
    };

    explicit ChainageAndElevationDialogC(CVEditorModelC* poModel);
    ~ChainageAndElevationDialogC() override;

    void UpdateCtrls() override;
    ChainageComboLineC* GetChainageLine() const { return m_pChainage; }
    GUI::ComboLineCtrlC* GetElevationLine() const { return m_pElevation; }

private:
    CVEditorModelC* GetCVEModel() const;
    void OnChainageChanged(long lEventId, long lArgument);
    // Where the element under edit starts along the design.
    double GetStartChainage() const;

    ChainageComboLineC* m_pChainage = nullptr;
    GUI::ComboLineCtrlC* m_pElevation = nullptr;
    OBS::MemberCommandC<ChainageAndElevationDialogC> m_oChainageObserver;
};
} // namespace CVE
