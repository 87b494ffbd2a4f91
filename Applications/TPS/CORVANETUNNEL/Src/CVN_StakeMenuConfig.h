#pragma once
#include "CV_MenuConfig.h"

namespace CVN
{
// The methods of the tunnel stake-out: face stake-out (51) and profile stake-out (52).
// The menu keeps no set of its own: define work remembers the method chosen, in its set of
// the tunnel's application type, and nothing reads a set of the menu.
class StakeMenuConfigC : public CV::MenuConfigC
{
public:
    StakeMenuConfigC();
};
} // namespace CVN
