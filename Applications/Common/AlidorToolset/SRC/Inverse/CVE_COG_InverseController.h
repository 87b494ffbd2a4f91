#pragma once
#include "CVE_HzPointTaker.h"
#include "GUI/TabbedControllerC.h"
#include "OBS/SubjectC.h"

namespace CVE_COG
{
class InverseInputControllerC;
class InverseModelC;

// The inverse an element editor starts: two points of the measurement job, their inverse
// computed again whenever a point changes; F5 measures a point into the focused point line;
// F1 stores the inverse in the job and closes, so that the editor takes its direction and
// distances over.
class InverseControllerC : public OBS::CommandC, public GUI::TabbedControllerC
{
public:
    InverseControllerC();
    ~InverseControllerC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;
    void OnF5Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // A point line changed.
    void Execute(long lEventId, long lArgument) override;

    // The inverse of the page's two points into the model (InverseModelC's answers).
    long ComputeInverse(bool bShowErrors);
    bool StoreResult();
    void RegisterApplication();

    InverseModelC* GetInverseModel() const;
    InverseInputControllerC* GetInputController() const { return m_poInput; }

private:
    void PresetPoints();
    void Refresh();

    InverseInputControllerC* m_poInput = nullptr;
    CVE::HzPointTakerC m_oPointTaker;
};
} // namespace CVE_COG
