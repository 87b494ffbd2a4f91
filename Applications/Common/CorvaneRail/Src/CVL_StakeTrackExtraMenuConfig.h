#pragma once
#include "CV_MenuConfig.h"

namespace CVL
{
// The extras menu of the stake-track method: commands 5021, 5028, 5027, 5091.
class StakeTrackExtraMenuConfigC : public CV::MenuConfigC
{
public:
    StakeTrackExtraMenuConfigC();
};
} // namespace CVL
