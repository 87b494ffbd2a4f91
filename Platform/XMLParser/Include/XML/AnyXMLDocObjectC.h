#pragma once
#include "XML/XMLDocObjectC.h"

namespace XML
{
// The generic object: it keeps everything it is given, its children too (unless the
// controller was told to drop the children of the objects its default creator builds).
class AnyXMLDocObjectC : public XMLDocObjectC
{
public:
    void OnChildEnd(RGCRefC<XMLDocObjectC> spChild) override;
};

// The default creator: a generic object.
XMLDocObjectC* CreateDefaultDocObject();
} // namespace XML
