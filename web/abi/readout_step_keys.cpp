#include "readout_step_keys.h"

std::optional<ReadoutStep> ReadoutStepOfKey(std::string_view key) {
  if (key == "ArrowRight") return ReadoutStep::Next;
  if (key == "ArrowLeft") return ReadoutStep::Previous;
  if (key == "Home") return ReadoutStep::First;
  if (key == "End") return ReadoutStep::Last;
  if (key == "PageDown") return ReadoutStep::PageForward;
  if (key == "PageUp") return ReadoutStep::PageBack;
  return std::nullopt;
}
