#pragma once
#include "CV_SetoutMethodContainer.h"

namespace CVN
{
// The four tunnel methods, registered in a fixed order: face stake-out (51), profile
// stake-out (52), profile scan (552), profile check (551). The menus of the stake and the
// check application offer them by id.
class TunnelSetoutMethodContainerC : public CV::SetoutMethodContainerC
{
public:
    TunnelSetoutMethodContainerC();
};
} // namespace CVN
