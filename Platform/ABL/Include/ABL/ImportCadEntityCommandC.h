#pragma once
#include "ODM/DbObjectC.h"
#include "UTL/ExecuteTesterI.h"

namespace GUI
{
class ControllerC;
class MapDialogC;
} // namespace GUI

namespace ABL
{
struct CadEntityS;
class CadLayerC;

// The framework's import of the CAD entity selected on a map into the job of its drawing:
// a point under its name, the vertices of a line or polyline under the name and their
// number ("K.1", "K.2", ...), each moved on to the next free id where the job holds it
// already, written in one transaction at the time of writing.
class ImportCadEntityCommandC : public UTL::CommandI
{
public:
    ImportCadEntityCommandC(GUI::MapDialogC* poMapDialog, GUI::ControllerC* poOwner);

    void Execute() override { Import(); }
    // Whether an entity is selected on a CAD layer of the map whose job may be written.
    bool IsExecutable() override;
    // The first point written; unbound when nothing was selected or the job refused the
    // points (its error then shown, none of them kept).
    ODM::DbObjectC Import();

    GUI::MapDialogC* GetMapDialog() const { return m_poMapDialog; }
    GUI::ControllerC* GetOwner() const { return m_poOwner; }

private:
    // The first selected entity of the map's CAD layers, with its layer; null for none.
    const CadEntityS* FindSelectedEntity(CadLayerC*& poLayer) const;

    GUI::MapDialogC* m_poMapDialog;
    GUI::ControllerC* m_poOwner;
};
} // namespace ABL
