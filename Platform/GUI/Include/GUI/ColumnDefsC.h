#pragma once
#include "GUI/ListMultiColCtrlC.h"

namespace GUI
{
// A column configuration named by a text token.
class ColumnDefsC : public ListMultiColCtrlC::ColumnConfigC
{
public:
    ColumnDefsC(long lTextModule, unsigned long ulToken) { SetTitle(StringC(lTextModule, ulToken)); }
};
} // namespace GUI
