#pragma once
#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"

namespace AlidorTest
{
// The editor's own design: straight, clothoid, arc, clothoid, straight from chainage 1000;
// a profile with a parabola and an arc; one station equation; two templates at three stations.
void BuildBypass(CVE::CVEditorModelC& oModel, CVE::XMLManagerC& oManager);
// Every element of both alignments within the tolerance, by type.
void ExpectSameDesign(const GTK::GtkReference3DC& oExpected, const GTK::GtkReference3DC& oActual, double dTolerance);
} // namespace AlidorTest
