#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace CVE_COG
{
// The current stored inverse with the lines of the inverse's page, all for reading.
class LastInverseViewDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long CTRL_From = 100;
    static constexpr long CTRL_To = 101;

    explicit LastInverseViewDialogC(GUI::ModelC* poModel);
    ~LastInverseViewDialogC() override;

    void UpdateCtrls() override;
    // The framework's direction format or coordinate order changed.
    void Execute(long lEventId, long lArgument) override;
};
} // namespace CVE_COG
