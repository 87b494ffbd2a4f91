#pragma once
#include "GUI/StandardDialogC.h"

namespace THP
{
// The version page: the application's name, its version and date and four lines about it,
// each indented as the page lays it out.
class VersionGuiDialogC : public GUI::StandardDialogC
{
public:
    static constexpr unsigned short LINE_WIDTH = 320;
    VersionGuiDialogC();
};
} // namespace THP
