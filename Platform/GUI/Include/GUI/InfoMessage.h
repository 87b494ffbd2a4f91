#pragma once
#include "Common/StringC.h"

namespace GUI
{
// The framework's information message: a text shown over the screen without waiting for
// an answer; it stays until the next key.
void ShowInfoMessage(long lApplType, unsigned long ulToken);
// The same with a text already made (e.g. a text with its arguments).
void ShowInfoText(const StringC& strText);
// The text shown, empty when none is.
const StringC& GetInfoMessage();
void ClearInfoMessage();
} // namespace GUI
