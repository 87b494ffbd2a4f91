#pragma once

namespace SXS
{
// The job holds no cross-section template, or none is chosen.
void ShowNoTemplateMessage();
// Whether a template without elements is to be kept: the key pressed (32 keeps it).
long AskEmptyTemplateQuestion();
} // namespace SXS
