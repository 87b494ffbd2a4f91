#pragma once
#include "CV_MenuConfig.h"

namespace CVL
{
// The set-out methods of the rail check, in menu order.
class CheckMenuConfigC : public CV::MenuConfigC
{
public:
    CheckMenuConfigC();
};
} // namespace CVL
