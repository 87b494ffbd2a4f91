#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// The extras command that chooses the task's DTMs; F1 takes the choice and the method
// computes the current position with it.
class DtmHeightsEntryControllerC : public GUI::ControllerC
{
public:
    DtmHeightsEntryControllerC();
    ~DtmHeightsEntryControllerC() override;

    void OnF1Pressed() override;
};
} // namespace CV
