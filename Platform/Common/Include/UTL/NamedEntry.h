#pragma once
#include "Common/StringC.h"

namespace UTL
{
// The platform's named entries: texts that begin with their key, which switch features of
// the applications on (the host takes them from its --entry options).
// True when an entry of the key exists; its whole text then goes to strText.
bool FindNamedEntry(const StringC& strKey, StringC& strText);
void AddNamedEntry(const StringC& strText);
void ClearNamedEntries();
} // namespace UTL
