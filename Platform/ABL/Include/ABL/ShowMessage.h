#pragma once
#include "Common/StringC.h"

namespace ABL
{
// Shows a message of the framework as a modal box with OK: its kind and number, and a
// text of a text module (0: the common texts) or a text of its own. Answers the value of
// the key that closed it.
long ShowMessage(long lKind, long lNumber, long lTextModule, unsigned long ulToken);
long ShowMessage(long lKind, long lNumber, const StringC& strText);
} // namespace ABL
