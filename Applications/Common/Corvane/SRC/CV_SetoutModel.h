#pragma once
#include "GUI/ModelC.h"

namespace CV
{
// The item store of a set-out method's values.
class SetoutModelC : public GUI::ModelC
{
public:
    SetoutModelC() = default;
    ~SetoutModelC() override = default;

    // Resets the model's data: 0 all of it, another kind that kind only.
    void ResetData(long lDataKind);
};
} // namespace CV
