#pragma once
#include "GUI/BaseDialogC.h"

namespace GUI
{
// A dialog with the platform's activation and update/store cycle.
class DialogC : public BaseDialogC
{
};
} // namespace GUI
