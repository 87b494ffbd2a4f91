#pragma once
#include "CNV_Elements.h"

namespace CVI
{
// A layer or line name in the job has at most this many characters.
constexpr size_t JOB_NAME_LENGTH = 16;

// The name the importer's lists show for a layer or a stringline of the design.
struct ElementName
{
    StringC operator()(const CNV::LayerElmC& oLayer) const { return oLayer.GetName(); }
    StringC operator()(const CNV::AlignmentRef& spAlignment) const { return spAlignment ? spAlignment->GetName() : StringC(); }
};
} // namespace CVI
