#pragma once

#include <string>

class Lab;

// What the headless player prints for a script played on the lab, or "refused: " and the reader's
// message when the script cannot be read.
std::string Play(Lab& lab, const std::string& script);
