#pragma once
#include "CV_SetoutMethodContainer.h"

namespace CVL
{
// The five rail set-out methods, registered in a fixed order: 601, 602, 101, 102, 603.
class RailSetoutMethodContainerC : public CV::SetoutMethodContainerC
{
public:
    RailSetoutMethodContainerC();
};
} // namespace CVL
