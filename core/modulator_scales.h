#pragma once

// Time-window factors of the two modulators' waveforms (1 or 2 periods of the modulating signal),
// toggled by their pages' scale buttons and read by the enlarged waveform windows.
inline double AmScale = 1.0;
inline double BmScale = 1.0;
