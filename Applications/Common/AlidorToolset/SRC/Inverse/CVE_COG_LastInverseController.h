#pragma once
#include "GUI/ControllerC.h"

namespace CVE_COG
{
class LastInverseModelC;
class LastInverseTableDialogC;
class LastInverseViewControllerC;

// The inverses stored in the job, which an element editor starts: F1 takes the current
// one's direction, horizontal distance and inclination over, F3 shows it whole.
class LastInverseControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Table = 0;
    static constexpr long CTL_View = 1;

    LastInverseControllerC();

    bool SetModel(GUI::ModelC* poModel) override;
    // The distance layout for an editor whose current line is a distance.
    void SetListLayout(bool bDistance);
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    LastInverseModelC* GetListModel() const;
    LastInverseTableDialogC* GetTableDialog() const { return m_poTable; }

private:
    LastInverseTableDialogC* m_poTable = nullptr;
    LastInverseViewControllerC* m_poView = nullptr;
};
} // namespace CVE_COG
