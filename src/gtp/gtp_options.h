#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gtp/gtp_engine.h"

// kavanto-gtp's --help, from which its manual page is made.
extern const std::string_view gtpUsage;

// What kavanto-gtp's command line asks for.
struct GtpOptions {
  GtpEngine::options engine;     // level, style, start position and budget as given
  std::optional<unsigned> seed;  // reproducible random numbers and clock from it
  std::string coefficients;      // level 4's set as chooseCoefficients names it; empty: trained
  bool trace = true;
  bool help = false;  // --help and --version end the reading: nothing after them counts
  bool version = false;
};

// The options that `args` (the words after the program's name) spell, or
// the message that the program prints before its usage for the first word
// it refuses.
std::variant<GtpOptions, std::string> parseGtpOptions(const std::vector<std::string_view>& args);
