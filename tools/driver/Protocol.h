// The driver's line protocol; docs/driver.md lists the commands.
#pragma once

#include <string>

#include "driver/Driver.h"

// Carries out one command, and answers with one line of JSON: the state, or {"error": ...} for a bad command.
[[nodiscard]] std::string Answer(Driver& driver, const std::string& line);
