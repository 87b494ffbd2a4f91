#pragma once
#include "CV_MenuConfig.h"

namespace CVL
{
// The set-out methods of the rail stake-out, in menu order.
class StakeMenuConfigC : public CV::MenuConfigC
{
public:
    StakeMenuConfigC();
};
} // namespace CVL
