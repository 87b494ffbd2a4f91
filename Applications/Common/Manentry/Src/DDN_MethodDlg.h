#pragma once
#include "GUI/BitmapTextSelectDialogC.h"

#include <span>

namespace DDN
{
// The choice of the method a line or an arc is entered by: each method with its caption,
// its description and its picture; the method chosen last comes selected.
class MethodDlgC : public GUI::BitmapTextSelectDialogC
{
public:
    static constexpr long LINE_Method = 1;

    struct MethodS
    {
        unsigned long ulCaption;
        unsigned long ulPrompt;
        long lBitmap;
        long lBackground;
        short nId;
        // The text module of the caption: the common texts unless given.
        long lCaptionModule = 0;
    };

    // Titled as the entry it belongs to.
    MethodDlgC(const StringC& strTitle, std::span<const MethodS> aMethods, long lSelected, long lDialogNumber);

    long GetSelectedId() const;
};
} // namespace DDN
