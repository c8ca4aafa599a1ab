/*
 * Fits evaluation weights to labelled positions by logistic regression. meanLoss is the shared
 * measure: fitScale minimises it over the scale alone, while fitWeights holds the scale and
 * minimises it plus a ridge penalty over the weights. Each round of fitWeights builds the gradient
 * and the matrix of second derivatives, has solveLinear turn them into a Newton step, and accepts
 * the step only at a length that lowers the objective.
 */
#include "learn/logistic_fit.h"

#include <cmath>

namespace {
constexpr int n = evaluationTermCount;

// log(1 + exp(-z)) without overflow.
double softplusOfMinus(double z) {
  // Each branch takes exp of a number that is not positive. At z = -1000 the plain formula would
  // overflow in exp(1000), while the second branch gives 1000.
  return z > 0 ? std::log1p(std::exp(-z)) : -z + std::log1p(std::exp(z));
}

double lossOf(const LabelledPosition& p, double z) {
  // -(y log s(z) + (1 - y) log(1 - s(z))), with log s(z) = -softplus(-z).
  return p.label * softplusOfMinus(z) + (1.0 - p.label) * softplusOfMinus(-z);
}

double sigmoid(double z) { return 1.0 / (1.0 + std::exp(-z)); }

double objective(const std::vector<LabelledPosition>& positions, const EvaluationRow& w,
                 const EvaluationRow& start, double scale, double ridge) {
  double penalty = 0.0;
  // The loss is a mean, so the ridge weighs the same against it however many positions there are.
  // The factor 0.5 makes the derivative ridge * (w - start), as fitWeights adds it.
  for (int i = 0; i < n; ++i) penalty += (w[i] - start[i]) * (w[i] - start[i]);
  return meanLoss(positions, w, scale) + 0.5 * ridge * penalty;
}

// Solves a x = b for the symmetric positive definite a, by Gaussian
// elimination with partial pivoting; false when a is singular.
bool solveLinear(std::array<std::array<double, n>, n> a, EvaluationRow b, EvaluationRow& x) {
  // The matrix and the right side are copies, since the elimination overwrites them. Rows are
  // swapped to divide by the largest entry of the column, which limits rounding errors; the
  // unknowns then come out from the last row up.
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
    if (std::abs(a[pivot][col]) < 1e-300) return false;
    std::swap(a[col], a[pivot]);
    std::swap(b[col], b[pivot]);
    for (int r = col + 1; r < n; ++r) {
      const double f = a[r][col] / a[col][col];
      for (int c = col; c < n; ++c) a[r][c] -= f * a[col][c];
      b[r] -= f * b[col];
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    double sum = b[r];
    for (int c = r + 1; c < n; ++c) sum -= a[r][c] * x[c];
    x[r] = sum / a[r][r];
  }
  return true;
}
}  // namespace

double meanLoss(const std::vector<LabelledPosition>& positions, const EvaluationRow& weights,
                double scale) {
  if (positions.empty()) return 0.0;
  double sum = 0.0;
  for (const LabelledPosition& p : positions) sum += lossOf(p, scale * dot(weights, p.features));
  return sum / static_cast<double>(positions.size());
}

double fitScale(const std::vector<LabelledPosition>& positions, const EvaluationRow& weights) {
  // The loss is convex in the scale: golden-section search over a range
  // wide enough for any sensible set.
  double low = 1e-4, high = 10.0;
  const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
  double a = high - ratio * (high - low), b = low + ratio * (high - low);
  double fa = meanLoss(positions, weights, a), fb = meanLoss(positions, weights, b);
  for (int i = 0; i < 80; ++i) {
    // The minimum lies left of b when fa < fb, else right of a. The first points are about 3.82
    // and 6.18; if the left one wins, the range ends at 6.18, 3.82 becomes the new b, and only a =
    // 2.36 has to be evaluated.
    if (fa < fb) {
      high = b;
      b = a;
      fb = fa;
      a = high - ratio * (high - low);
      fa = meanLoss(positions, weights, a);
    } else {
      low = a;
      a = b;
      fa = fb;
      b = low + ratio * (high - low);
      fb = meanLoss(positions, weights, b);
    }
  }
  return (low + high) / 2.0;
}

FitResult fitWeights(const std::vector<LabelledPosition>& positions, const EvaluationRow& start,
                     double scale, const FitSettings& settings) {
  FitResult result;
  result.weights = start;
  if (positions.empty()) return result;
  const double count = static_cast<double>(positions.size());
  double current = objective(positions, start, start, scale, settings.ridge);
  for (int iteration = 0; iteration < settings.iterations; ++iteration) {
    EvaluationRow gradient{};
    std::array<std::array<double, n>, n> hessian{};
    for (const LabelledPosition& p : positions) {
      const double s = sigmoid(scale * dot(result.weights, p.features));
      const double g = scale * (s - p.label) / count;
      const double h = scale * scale * s * (1.0 - s) / count;
      for (int i = 0; i < n; ++i) {
        gradient[i] += g * p.features[i];
        // Only the lower triangle is summed here; the loop below mirrors it, which saves nearly
        // half the work per position.
        for (int j = 0; j <= i; ++j) hessian[i][j] += h * p.features[i] * p.features[j];
      }
    }
    for (int i = 0; i < n; ++i) {
      gradient[i] += settings.ridge * (result.weights[i] - start[i]);
      // A positive ridge keeps the matrix invertible even when a feature is zero in all positions.
      hessian[i][i] += settings.ridge;
      for (int j = 0; j < i; ++j) hessian[j][i] = hessian[i][j];
    }
    EvaluationRow step{};
    if (!solveLinear(hessian, gradient, step)) break;
    double length = 1.0;
    bool lowered = false, converged = false;
    // A full Newton step can overshoot, so lengths 1, 0.5, 0.25 and so on are tried, up to 30 of
    // them. If none lowers the objective, the weights stay as they are and the fit ends.
    for (int halving = 0; halving < 30 && !lowered; ++halving, length /= 2.0) {
      EvaluationRow trial = result.weights;
      for (int i = 0; i < n; ++i) trial[i] -= length * step[i];
      const double value = objective(positions, trial, start, scale, settings.ridge);
      if (value < current) {
        lowered = true;
        result.weights = trial;
        converged = current - value < 1e-12;
        current = value;
      }
    }
    result.iterations = iteration + 1;
    if (!lowered || converged) break;
  }
  result.loss = meanLoss(positions, result.weights, scale);
  return result;
}
