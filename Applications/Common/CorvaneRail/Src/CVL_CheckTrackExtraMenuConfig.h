#pragma once
#include "CV_MenuConfig.h"

namespace CVL
{
// The extras menu of the check-track method: commands 5021, 5090, 5091.
class CheckTrackExtraMenuConfigC : public CV::MenuConfigC
{
public:
    CheckTrackExtraMenuConfigC();
};
} // namespace CVL
