#pragma once
#include "CV_MenuConfig.h"

namespace CVN
{
// The methods of the tunnel stake-out: face stake-out (51) and profile stake-out (52).
class StakeMenuConfigC : public CV::MenuConfigC
{
public:
    StakeMenuConfigC();
};
} // namespace CVN
