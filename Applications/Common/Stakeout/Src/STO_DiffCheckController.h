#pragma once
#include "GUI/ControllerC.h"

namespace STO
{
class StakeoutModelC;

// The difference check a sensor's stake-out shows before it stores a point that exceeds a
// limit: back to staking (F1), store (F3, after the page's values are taken) or on to
// the next point (F4). The sensor controller that owns it acts on the exit codes and adds
// the page as dialog 0.
class DiffCheckControllerC : public GUI::ControllerC
{
public:
    static constexpr long EC_Back = 1000;
    static constexpr long EC_Store = 1001;
    static constexpr long EC_Next = 1002;
    static constexpr long DLG_Page = 0;

    DiffCheckControllerC();

    // Null, reported, when the model is no stake-out model.
    StakeoutModelC* GetStakeModel() const;

    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;

protected:
    // The sensor's model, which its page shows; false, reported, without one.
    bool TakeModel(GUI::ModelC* poModel);
};
} // namespace STO
