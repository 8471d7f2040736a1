#pragma once

// Marks the upper halves of the processor's wide vector registers clean. Code elsewhere in the
// process leaves them dirty (they are so as soon as the Qt application has started), and then
// every plain SSE instruction of ours pays for a merge: a million-point run took six times as
// long. Does nothing on a processor without AVX or outside x86.
void ClearUpperVectorState();
