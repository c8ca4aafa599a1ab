/*
 * Plays the games a learning run asks for and returns them as data: self-play records, or one
 * score for each pair of games between two weight sets. trainingPlay wraps both in callbacks that
 * hold their own copy of the settings. The stop flag and the game counter are still shared through
 * pointers, so they must outlive the callbacks.
 */
#include "match/training.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "gtp/referee.h"
#include "match/match.h"
#include "match/match_opening.h"
#include "player/choose_move.h"

PlayerSettings withWeights(PlayerSettings player, const MeisterWeights& weights) {
  player.coefficients = weights.coefficients;
  player.safePointWeight = weights.safePointWeight;
  return player;
}

namespace {
PlayerFactory meisterWith(const TrainingPlaySettings& settings, const MeisterWeights& weights) {
  const PlayerSettings player = withWeights(settings.player, weights);
  const std::atomic<bool>* stop = settings.stop;
  return [player, stop] { return std::make_unique<BuiltinPlayer>(player, chooseMove, stop); };
}

std::vector<PlayedGame> selfPlay(const TrainingPlaySettings& settings,
                                 const MeisterWeights& weights, int games, unsigned seed) {
  std::vector<PlayedGame> played(static_cast<std::size_t>(std::max(games, 0)));
  // One char per game, not vector<bool>: threads write neighbouring entries at the same time, and
  // packed bits would race.
  std::vector<char> done(played.size(), 0);
  std::atomic<int> next{0};
  const PlayerFactory factory = meisterWith(settings, weights);
  const auto stopped = [&settings] { return settings.stop && settings.stop->load(); };
  auto work = [&] {
    std::unique_ptr<Player> player = factory();
    // The atomic counter gives each index to one thread, and the results are stored by index, so
    // their order doesn't depend on which game ends first.
    for (int i = next++; i < games && !stopped(); i = next++) {
      const int startPos = 1 + i % 3;
      // Start and opening depend only on seed and i, not on the thread: seed 2, game 5 draws from
      // 15843.
      const std::vector<stone> opening = randomOpening(startPos, settings.selfPlayOpening,
                                                       seed * 7919u + static_cast<unsigned>(i));
      const GameResult result = playGame(*player, *player, startPos, opening, settings.stop);
      // A stop may have cut this game short, so its result is neither stored nor counted.
      if (stopped()) break;
      played[static_cast<std::size_t>(i)] = {startPos, result.moves, result.winnerColour};
      done[static_cast<std::size_t>(i)] = 1;
      if (settings.gamesPlayed) ++*settings.gamesPlayed;
    }
  };
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread works too: 8 jobs for 3 games start 2 threads.
  for (int j = 1; j < std::clamp(settings.jobs, 1, std::max(games, 1)); ++j)
    threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  std::vector<PlayedGame> kept;
  for (std::size_t i = 0; i < played.size(); ++i)
    if (done[i]) kept.push_back(std::move(played[i]));
  return kept;
}

std::vector<double> pairScores(const TrainingPlaySettings& settings, const MeisterWeights& first,
                               const MeisterWeights& second, int pairs, unsigned seed) {
  MatchSettings match;
  match.games = 2 * pairs;
  match.jobs = settings.jobs;
  match.seed = seed;
  match.openingMoves = settings.openingMoves;
  match.stop = settings.stop;
  std::atomic<int>* counted = settings.gamesPlayed;
  const std::vector<GameResult> results =
      runMatch(match, meisterWith(settings, first), meisterWith(settings, second),
               [counted](const GameResult&) {
                 if (counted) ++*counted;
               });
  // Both games of a pair, or the pair is left out (a stop cut it).
  std::vector<double> scores;
  // Steps by one, since a missing game shifts the rest: indices 0, 1, 3, 4, 5 give the pairs 0-1
  // and 4-5.
  for (std::size_t i = 0; i + 1 < results.size(); ++i) {
    if (results[i].index % 2 != 0 || results[i + 1].index != results[i].index + 1) continue;
    const auto scoreOf = [](const GameResult& r) {
      return r.winnerSide == 0 ? 1.0 : r.winnerSide == 1 ? 0.0 : 0.5;
    };
    // The mean from the first set's view: a win and a draw give 0.75.
    scores.push_back((scoreOf(results[i]) + scoreOf(results[i + 1])) / 2.0);
  }
  return scores;
}
}  // namespace

LearningPlay trainingPlay(const TrainingPlaySettings& settings) {
  LearningPlay play;
  play.selfPlay = [settings](const MeisterWeights& weights, int games, unsigned seed) {
    return selfPlay(settings, weights, games, seed);
  };
  play.pairScores = [settings](const MeisterWeights& first, const MeisterWeights& second, int pairs,
                               unsigned seed) {
    return pairScores(settings, first, second, pairs, seed);
  };
  return play;
}
