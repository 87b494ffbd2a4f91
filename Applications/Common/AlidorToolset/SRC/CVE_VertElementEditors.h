#pragma once

namespace GMP
{
class SegmentC;
}
namespace GUI
{
class ControllerC;
}

namespace CVE
{
class CVEditorModelC;

// The editor of an element of the profile by its kind; null for a kind no editor edits.
GUI::ControllerC* CreateVertElementEditor(CVEditorModelC* poModel, const GMP::SegmentC& oElement);
} // namespace CVE
