#pragma once

namespace CVL
{
class RailConfigC;

// What each sensor's rail library does when it loads and unloads: the rail configuration
// into its road build's container (application type 12050, then the active one), the rail
// configuration model as model 22 and the rail task model as model 23; at unload models 23
// and 22 go, and the configuration of 12050. A refused object is deleted, with an
// assertion.
namespace RailRegistration
{
void Register(RailConfigC* poConfig);
void Unregister();
} // namespace RailRegistration
} // namespace CVL
