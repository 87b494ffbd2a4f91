#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace ABL
{
class DataManagementPointCtrlC;
}

namespace CVE_COG
{
class InverseModelC;

// The inverse's page: the From and To points of the measurement job and the inverse
// between them. It follows the framework's direction format and coordinate order while it
// is open.
class InverseInputDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    InverseInputDialogC();
    ~InverseInputDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    void Execute(long lEventId, long lArgument) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void SetCurrentLine(long lLineId) override;
    void OnDialogActivated() override;
    void ClearResults();

    ABL::DataManagementPointCtrlC* GetFromLine() const { return m_poFromLine; }
    ABL::DataManagementPointCtrlC* GetToLine() const { return m_poToLine; }
    long GetActivePointCtrl() const { return m_lActivePointCtrl; }

private:
    void CreateLines();
    InverseModelC* GetInverseModel() const;

    ABL::DataManagementPointCtrlC* m_poFromLine = nullptr;
    ABL::DataManagementPointCtrlC* m_poToLine = nullptr;
    long m_lActivePointCtrl;
};
} // namespace CVE_COG
