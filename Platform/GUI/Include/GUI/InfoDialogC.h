#pragma once
#include "GUI/MessageDialogC.h"

namespace GUI
{
// The framework's information box: three lines of text (an application's name, version
// and number, say) that F1 closes.
class InfoDialogC : public MessageDialogC
{
public:
    static constexpr unsigned long K_CONT_TOK = 5459;

    InfoDialogC(const StringC& strLine1, const StringC& strLine2, const StringC& strLine3);
};
} // namespace GUI
