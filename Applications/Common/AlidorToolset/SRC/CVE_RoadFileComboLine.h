#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace CVE
{
class CVEditorModelC;
class RoadFileComboBoxC;

// The design-file line: the designs of a memory device; ENTER opens the file manager.
class RoadFileComboLineC : public GUI::ComboLineCtrlC
{
public:
    RoadFileComboLineC(long lId, CVEditorModelC* poModel);

    RoadFileComboBoxC* GetFileBox() const;
};
} // namespace CVE
