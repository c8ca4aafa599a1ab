#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "player/coefficients.h"
#include "player/meister_learning.h"
#include "player/training_sets.h"

// The training sets are kept in the settings file's section "Training", as
// twelve numbers each.

// The sets as read; a set that is missing or not twelve finite numbers keeps
// its start values.
TrainingSets readTrainingSets(const std::filesystem::path& file);
// Writes the three sets, keeping everything else in the file; a file without
// the section gains it only when the sets differ from the start values.
// False when the file could not be written.
bool writeTrainingSets(const std::filesystem::path& file, const TrainingSets& sets);

// Where the searching level's learning stood, in the same section: its
// rounds, games and positions, and its curve, a point a round measured
// ("round:elo:low:high", apart by spaces). Missing or unreadable parts start
// from nothing; not running.
MeisterLearning readMeisterLearning(const std::filesystem::path& file);
// Writes it, keeping everything else in the file. False when the file could
// not be written.
bool writeMeisterLearning(const std::filesystem::path& file, const MeisterLearning& learning);

// The sets as the settings file's section holds them, alone.
std::string trainingSectionText(const TrainingSets& sets);

// A set given to a program by file: the master set of a "Training" section
// with its safe points' weight (today's constant when the section has none),
// or the file's whole text as twelve numbers, or thirteen with the weight last. Nothing is made up
// for what is missing: the set, or why there is none, in English.
std::variant<MeisterWeights, std::string> readCoefficientsFile(const std::filesystem::path& file);
