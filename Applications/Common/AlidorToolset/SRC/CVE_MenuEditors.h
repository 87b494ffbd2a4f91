#pragma once

namespace GUI
{
class ControllerC;
}

namespace CVE
{
class CVEditorModelC;

// The editor that a menu entry of the design's parts starts: 1 the horizontal alignment, 2
// the vertical alignment (each element by element, or as a PI/PVI list when bPIDesign is
// set), 3 the templates, 4 their assignments to chainage ranges. Each editor adds its
// entry here; null while an entry has no editor, and the menu stays.
GUI::ControllerC* CreateMenuEditor(long lEntry, CVEditorModelC* poModel, bool bPIDesign);
} // namespace CVE
