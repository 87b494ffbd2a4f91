#pragma once
#include "GUI/ControllerC.h"

#include <memory>

namespace ABL
{
class IdGeneratorC;
}

namespace STO::TPS
{
class TpsStakeoutModelC;

// A point to stake entered by hand: its id, the bearing and plan distance from the
// instrument's station, and an optional height. F1 makes it the design position and
// closes with EC_KEY_CONT (1); back leaves the design position as it was.
class ManualEntryControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Entry = 0;
    static constexpr long EC_Entered = 1;

    explicit ManualEntryControllerC(TpsStakeoutModelC* poModel);
    ~ManualEntryControllerC() override;

    // The point ids of the entry come from a generator of its own over the survey.
    void Setup() override;
    // The survey's next free point id becomes the entry's proposal.
    void OnControllerActivated() override;
    void OnF1Pressed() override;
    // The point id of the entry from the other sequence of ids, running or individual.
    void OnShiftF5Pressed() override;
    // Sets the design position from the entries; false, with the reason shown, without
    // a station set up.
    virtual bool ComputeManualPoint();

    TpsStakeoutModelC* GetStakeModel() const;

private:
    // SHIFT F5 names the sequence it goes over to.
    void SetIdModeKey(short nIdMode);

    std::unique_ptr<ABL::IdGeneratorC> m_poIdGenerator;
};
} // namespace STO::TPS
