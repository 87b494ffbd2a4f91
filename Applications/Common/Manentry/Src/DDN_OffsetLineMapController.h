#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
class BaseDialogC;
}

namespace DDN
{
// The page of the offset line's map: it holds the map dialog under the id given.
class OffsetLineMapControllerC : public GUI::ControllerC
{
public:
    OffsetLineMapControllerC(long lDialogId, GUI::BaseDialogC* poDialog);

    bool TestControllerFlags(unsigned long ulFlags) const override;
};
} // namespace DDN
