#pragma once
#include <string>

namespace EXP
{
// What a style sheet says of its output: the file extension without dot and a text for
// the user; both empty for a file that is no style sheet.
struct StyleSheetInfoS
{
    std::string strExtension;
    std::string strDescription;
};

// The namespace of the style sheet's own top-level elements extension and description.
inline constexpr const char* STYLE_SHEET_NAMESPACE = "urn:fieldsuite:xportal";

// From the style sheet's extension and description elements; without an extension element
// from its output method (text txt, html htm, anything else xml).
StyleSheetInfoS GetStyleSheetInfo(const std::string& strPath);

// The output of the style sheet at strPath applied to the document strXml. The style sheet
// may read files of its own folder only, and may write, make folders or reach the network
// never. False with what went wrong, as the processor words it, in strError.
bool ApplyStyleSheet(const std::string& strPath, const std::string& strXml, std::string& strOutput,
                     std::string& strError);
} // namespace EXP
