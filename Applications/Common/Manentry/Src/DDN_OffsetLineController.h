#pragma once
#include "GUI/ControllerC.h"

namespace DDN
{
class DMDataNewModelC;

// The page of the offset line's input: it holds the input dialog.
class OffsetLineControllerC : public GUI::ControllerC
{
public:
    explicit OffsetLineControllerC(DMDataNewModelC* poModel);

    bool TestControllerFlags(unsigned long ulFlags) const override;
};
} // namespace DDN
