#pragma once
#include "CV_MenuConfig.h"

namespace CVN
{
// The methods of the tunnel check: profile check (551) and profile scan (552).
class CheckMenuConfigC : public CV::MenuConfigC
{
public:
    CheckMenuConfigC();
};
} // namespace CVN
