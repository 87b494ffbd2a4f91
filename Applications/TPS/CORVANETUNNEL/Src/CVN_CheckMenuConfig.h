#pragma once
#include "CV_MenuConfig.h"

namespace CVN
{
// The methods of the tunnel check: profile check (551) and profile scan (552).
// The menu keeps no set of its own: define work remembers the method chosen, in its set of
// the tunnel's application type, and nothing reads a set of the menu.
class CheckMenuConfigC : public CV::MenuConfigC
{
public:
    CheckMenuConfigC();
};
} // namespace CVN
