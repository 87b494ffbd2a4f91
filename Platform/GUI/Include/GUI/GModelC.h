#pragma once
#include "GUI/ModelC.h"

namespace GUI
{
// A model whose items are declared up front and which can set its own defaults.
class GModelC : public ModelC
{
public:
    // Puts every item back to its default; the concrete model decides what that is.
    virtual void SetDefaults() {}
    // Declares an item of the model (DeclareItem under the typed model's name).
    bool AddItem(long lId, ValueTypeE eType) { return DeclareItem(lId, eType); }
};
} // namespace GUI
