#pragma once
#include "XML/RGCRefCntC.h"

namespace XML
{
// An object built for one element of a document.
class DocObjectC : public virtual RGCRefCntC
{
public:
    ~DocObjectC() override = default;
    // Reads the element's subtree into this object and the objects of its children; false
    // when it fails.
    virtual bool Process() = 0;
};
} // namespace XML
