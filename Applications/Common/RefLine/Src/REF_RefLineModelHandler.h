#pragma once
#include "GUI/ModelHandlerC.h"

namespace REF
{
class RefLineModelC;

// The mix-in through which the reference-line dialogs reach the application's model.
class RefLineModelHandlerC : public GUI::ModelHandlerC
{
public:
    // The attached model as the reference-line model, else null.
    RefLineModelC* GetRefLineModel() const;
};
} // namespace REF
