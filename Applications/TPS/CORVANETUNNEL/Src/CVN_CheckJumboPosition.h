#pragma once

namespace CVN
{
// The extras' jumbo position check (5080): the face stake-out checks the jumbo with the
// next position it computes.
void CheckJumboPosition();
} // namespace CVN
