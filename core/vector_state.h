#pragma once

// Marks the upper halves of the processor's wide vector registers clean. Painting code elsewhere
// in the process (the raster engine's AVX paths) can leave them dirty, and then every plain SSE
// instruction of ours pays for a merge: a million-point run took six times as long. Does nothing
// on a processor without AVX or outside x86.
void ClearUpperVectorState();
