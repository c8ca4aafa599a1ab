/*
 * Improves a weight set over rounds of self-play, labelling, fitting and testing. learn passes
 * each round's games to labelAll, adds the labelled positions to those of earlier rounds, and
 * blends the fitted weights with the current ones into a candidate. runSequentialTest decides
 * whether the candidate takes over, and pairedScoreOf sums up the current set's games against a
 * fixed reference. The scale has to be fitted before the labels are mixed, since the mixing uses
 * it, and it then stays the same for all later rounds.
 */
#include "learn/learning.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace {
bool isSet(const std::atomic<bool>* flag) { return flag && flag->load(); }

// Each thread draws the next game index from a shared counter and writes only that game's slot, so
// the results need no lock and keep the order of the games. After a stop, games not yet labelled
// keep empty lists.
std::vector<std::vector<LabelledPosition>> labelAll(const std::vector<PlayedGame>& games,
                                                    const LabelSettings& labels, int jobs) {
  std::vector<std::vector<LabelledPosition>> positions(games.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < games.size() && !isSet(labels.stop); i = next++)
      positions[i] = labelledPositions(games[i], labels);
  };
  std::vector<std::thread> threads;
  for (int j = 1; j < jobs; ++j) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  return positions;
}
}  // namespace

// The interval is the mean plus or minus 1.96 standard errors, cut to 0..1. For scores 0.5 and 1
// the mean is 0.75, the variance (1.25 - 1.125) / 1 = 0.125 and half is 1.96 * 0.25 = 0.49, so low
// is 0.26 and high is cut from 1.24 to 1.
PairedScore pairedScoreOf(const std::vector<double>& pairScores) {
  PairedScore result;
  result.pairs = static_cast<int>(pairScores.size());
  if (pairScores.empty()) return result;
  double sum = 0.0, squares = 0.0;
  for (const double s : pairScores) {
    sum += s;
    squares += s * s;
  }
  const double n = static_cast<double>(pairScores.size());
  result.score = sum / n;
  // Rounding can push the difference just below zero, which sqrt must not see. A single pair shows
  // no spread and gets an interval of zero width.
  const double variance = n > 1 ? std::max(0.0, (squares - sum * sum / n) / (n - 1)) : 0.0;
  const double half = 1.96 * std::sqrt(variance / n);
  result.low = std::max(0.0, result.score - half);
  result.high = std::min(1.0, result.score + half);
  return result;
}

TestOutcome runSequentialTest(
    const SprtSettings& settings, int batchPairs, int mostPairs,
    const std::function<std::vector<double>(int pairs, int batch)>& playBatch) {
  PairSequentialTest test(settings);
  TestDecision decision = TestDecision::undecided;
  for (int batch = 0; decision == TestDecision::undecided && test.pairs() < mostPairs; ++batch) {
    // The last batch is cut to what is left: with batches of 64 and at most 2000 pairs, 31 batches
    // make 1984 and the next asks for 16.
    const std::vector<double> scores =
        playBatch(std::min(batchPairs, mostPairs - test.pairs()), batch);
    if (scores.empty()) break;
    for (const double s : scores) {
      test.add(s);
      decision = test.decision();
      // Scores after the deciding one are dropped, so the outcome counts only the pairs the
      // decision rests on.
      if (decision != TestDecision::undecided) break;
    }
  }
  TestOutcome outcome;
  outcome.decision =
      decision == TestDecision::better ? TestDecision::better : TestDecision::notBetter;
  outcome.pairs = test.pairs();
  outcome.score = test.meanScore();
  outcome.logLikelihoodRatio = test.logLikelihoodRatio();
  return outcome;
}

MeisterWeights learn(const LearningSettings& settings, const MeisterWeights& start,
                     const LearningPlay& play,
                     const std::function<void(const RoundReport&)>& afterRound) {
  MeisterWeights current = start;
  const MeisterWeights reference = settings.curveAgainst.value_or(start);
  // The current set's pairs against the reference, from every round since
  // it was taken: a set kept for rounds gets a surer measure, not a new one.
  std::vector<double> measured;
  std::vector<LabelledPosition> fitted, heldOut;
  double scale = 0.0;
  double step = 1.0;
  const auto entering = [&play](LearningPhase phase) {
    if (play.entering) play.entering(phase);
  };
  for (int round = 1; round <= settings.rounds; ++round) {
    const unsigned roundSeed = settings.seed + static_cast<unsigned>(round) * 1000003u;
    entering(LearningPhase::selfPlay);
    const std::vector<PlayedGame> games = play.selfPlay(current, settings.gamesPerRound, roundSeed);
    if (isSet(settings.stop)) break;
    entering(LearningPhase::labelling);
    LabelSettings labels = settings.labels;
    labels.searchWeights = current;
    labels.stop = settings.stop;
    std::vector<std::vector<LabelledPosition>> labelled = labelAll(games, labels, settings.jobs);
    if (isSet(settings.stop)) break;
    // fitScale stays between 1e-4 and 10, so 0 can only mean that no scale has been fitted yet.
    if (scale == 0.0) {
      // The scale of the start weights, from the games' own results.
      std::vector<LabelledPosition> all;
      for (const auto& positions : labelled)
        all.insert(all.end(), positions.begin(), positions.end());
      scale = fitScale(all, weightRowOf(start));
    }
    for (auto& positions : labelled) mixSearchedLabels(positions, scale, settings.resultShare);
    for (std::size_t i = 0; i < labelled.size(); ++i) {
      // Whole games are held out, so that the losses reported on them are not flattered by fitted
      // positions of the same game. With heldOutEvery at 10 these are games 0, 10, 20 and so on of
      // each round.
      const bool held =
          settings.heldOutEvery > 0 && i % static_cast<std::size_t>(settings.heldOutEvery) == 0;
      std::vector<LabelledPosition>& into = held ? heldOut : fitted;
      into.insert(into.end(), labelled[i].begin(), labelled[i].end());
    }
    const EvaluationRow currentRow = weightRowOf(current);

    RoundReport report;
    report.round = round;
    report.positions = static_cast<int>(fitted.size());
    report.heldOutPositions = static_cast<int>(heldOut.size());
    report.solvedPositions = static_cast<int>(std::count_if(
        fitted.begin(), fitted.end(), [](const LabelledPosition& p) { return p.solved; }));
    report.scale = scale;
    const FitResult fit = fitWeights(fitted, currentRow, scale, settings.fit);
    // The fitted weights predict best, which is not yet to say they play
    // best: after a rejection the next candidate goes part of the way.
    EvaluationRow candidateRow = currentRow;
    for (int i = 0; i < evaluationTermCount; ++i)
      candidateRow[i] += step * (fit.weights[i] - currentRow[i]);
    report.step = step;
    report.candidate = weightsOfRow(candidateRow);
    report.heldOutLossCurrent = meanLoss(heldOut, currentRow, scale);
    report.heldOutLossCandidate = meanLoss(heldOut, candidateRow, scale);

    if (report.candidate != current) {
      entering(LearningPhase::testing);
      const TestOutcome test = runSequentialTest(
          settings.test, settings.testBatchPairs, settings.mostTestPairs,
          [&](int pairs, int batch) {
            return play.pairScores(report.candidate, current, pairs,
                                   roundSeed + 7u + static_cast<unsigned>(batch) * 131u);
          });
      if (isSet(settings.stop)) break;  // a test cut short decides nothing
      report.testPairs = test.pairs;
      report.testScore = test.score;
      report.testLogLikelihoodRatio = test.logLikelihoodRatio;
      report.decision = test.decision;
      report.accepted = test.decision == TestDecision::better;
      if (report.accepted) {
        current = report.candidate;
        // These pairs were played by the set just replaced and say nothing about the new one.
        measured.clear();
      }
      // Rejections in a row give 1, 0.5, 0.25 and 0.125 with the default leastStep, then stay
      // there. A round without a test leaves the step alone.
      step = report.accepted ? 1.0 : std::max(settings.leastStep, step / 2.0);
    }
    report.current = current;
    if (settings.curvePairs > 0 && current != reference) {
      entering(LearningPhase::measuring);
      const std::vector<double> more =
          play.pairScores(current, reference, settings.curvePairs, roundSeed + 3u);
      measured.insert(measured.end(), more.begin(), more.end());
      report.againstStart = pairedScoreOf(measured);
    }
    // Read once, so that dropping the measure and leaving the loop agree even if the flag is set
    // in between.
    const bool stopped = isSet(settings.stop);
    if (stopped)
      report.againstStart = {};  // cut short: the round's set is kept, its measure is not
    afterRound(report);
    if (stopped) break;
  }
  return current;
}
