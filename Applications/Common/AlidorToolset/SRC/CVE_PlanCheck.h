#pragma once
#include "Common/StringC.h"

#include <cstdint>
#include <functional>

namespace GTK
{
class GtkReference2DC;
}

namespace CVE
{
class CVEditorModelC;

// The check of the plan or the profile for gaps and, as the configuration says, for kinks
// (mode 1 both, 2 the plan's, 3 the profile's): one message per
// finding, naming it and the station of its row (fnStation, by element index); F1 goes to
// that row (fnGoTo), F4 on to the next finding, F6 stops. "Nothing found" when there was
// none. True when the check ran for a conversion waiting on it and nothing stopped it: the
// editor then ends for the conversion to go on.
bool CheckPlan(CVEditorModelC& oModel, const GTK::GtkReference2DC& oPlan,
               const std::function<StringC(std::uint16_t)>& fnStation,
               const std::function<void(std::uint16_t)>& fnGoTo);
} // namespace CVE
