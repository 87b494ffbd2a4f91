#pragma once
#include "GUI/GraphMenuDialogC.h"

namespace DDN
{
// The key-in menu: new point, line, arc, polyline, offset line and extend line, each a
// picture with its text. Choosing an entry (ENTER or F1) announces its id on the menu's
// selection subject; F5 announces the data management, which has no entry.
class DMDataNewMenuC : public GUI::GraphMenuDialogC
{
public:
    void OnDialogCreated() override;
    void OnF5Pressed() override;
    // The entry's text; empty for an id the menu has no entry for.
    static StringC GetEntryText(long lId);
};
} // namespace DDN
