/*
 * Keeps each ended child in its parent, unless the default creator built that parent and its
 * controller drops such children.
 */
#include "XML/AnyXMLDocObjectC.h"
#include "XML/ControllerC.h"

namespace XML
{
void AnyXMLDocObjectC::OnChildEnd(RGCRefC<XMLDocObjectC> spChild)
{
    const ControllerC* pController = GetController();
    if (IsDefaultBuilt() && pController != nullptr && pController->DropsDefaultChildren())
    {
        return;
    }
    AppendChild(std::move(spChild));
}

XMLDocObjectC* CreateDefaultDocObject()
{
    return new AnyXMLDocObjectC;
}
} // namespace XML
