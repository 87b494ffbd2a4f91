#pragma once
#include "GUI/ControllerC.h"

#include <memory>

namespace ABL
{
class IdGeneratorC;
}

namespace CVN
{
class AngularLimitsModelC;
class AngularLimitsTableDlgC;

// The sectors of a profile scan with angular limits (controller 2019), read from the job
// when it is made: F2 enters a new sector named after the last one, F3 edits the current
// one, both with the laser pointer; F1 continues (exit code 1) once a sector is on.
class AngularLimitisCtrlC : public GUI::ControllerC
{
public:
    static constexpr long EXIT_Continue = 1;
    static constexpr long DLG_Table = 1;
    static constexpr long CTL_NewSector = 1;
    static constexpr long CTL_EditSector = 2;

    explicit AngularLimitisCtrlC(AngularLimitsModelC* poModel);
    ~AngularLimitisCtrlC() override;

    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // At least one sector and one of them scanned; the surveyor told otherwise.
    virtual bool CheckSectors();
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;

    AngularLimitsTableDlgC* GetTableDlg() const { return m_poAngLimitsTableDlg; }
    // The names of new sectors run on from the last sector's.
    ABL::IdGeneratorC* GetGeneratorId() const { return m_pGeneratorPtId.get(); }

private:
    AngularLimitsModelC* Model() const;
    void StartEntry(long lId, unsigned long ulTitle);

    AngularLimitsTableDlgC* m_poAngLimitsTableDlg = nullptr;
    std::unique_ptr<ABL::IdGeneratorC> m_pGeneratorPtId;
};
} // namespace CVN
