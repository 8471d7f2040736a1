#pragma once

#include <optional>
#include <string>

#include "lab_setup.h"

// A setup file read and written with the standard library alone, for the players that have no
// windows; the words of a failure are the desktop's (file_words.h). A save goes through a
// temporary file beside the target, so a failed one leaves an older file as it was.
std::optional<std::string> OpenSetupFile(LabSetup& setup, const std::string& path);
std::optional<std::string> SaveSetupFile(const LabSetup& setup, const std::string& path);
